#include "appdriver/ChatFixture.h"
#include "messages/hub/Account.h"
#include "messages/hub/Session.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "platform/Lifecycle.h"
#include "platform/Profile.h"
#include "standin/state/Outbox.h"

#include <QDirIterator>

using namespace nimbo;

namespace {

// A registered player's session through the flows that handle a secret, and some that only might, with the log at its
// most verbose, the analytics in their file and the push token from the stand-in.
struct Secrets : ChatFixture {
    static constexpr auto Number = "09123456789";
    static constexpr auto Address = "sara@example.com";

    Secrets()
    {
        app.usesPushMailbox = true;
        app.writesAnalytics = true;
        standin::Account& me = Player();
        me.IsVerified = true;
        me.Username = "sara";
        me.Email = Address;
        EnterChat();
        Log::SetFilter(LogType::Log);
    }

    void Open(WindowType window)
    {
        UI_Manager::Instance->OpenWindow(window);
        engine.Advance(2s);
    }

    // A page of the own profile's settings, opened by its button.
    void OpenSettingsPage(const QString& button)
    {
        Open(WindowType::RegisterLogin);
        for (const QString& tap : {QString("settingBtn"), button}) {
            app.Tap(tap);
            engine.Advance(1s);
        }
    }

    // Every file of the profile but the one that holds the device's identifier, by its path in the profile.
    std::map<QString, QByteArray> ProfileFiles() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator file(app.ProfilePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (file.hasNext()) {
            const QString path = file.next();
            QFile content(path);
            if (file.fileName() != platform::Profile::DeviceIdFile && content.open(QIODevice::ReadOnly))
                files[QDir(app.ProfilePath()).relativeFilePath(path)] = content.readAll();
        }
        return files;
    }
};

TEST_F(Secrets, NoneIsLoggedOrSavedInClear)
{
    const QString password = "kiwi-42-Secret";
    OpenSettingsPage("changePassBtn");
    app.Type("newPassInput", password);
    app.Tap("submitNewPassBtn");
    engine.Settle();
    ASSERT_EQ(hub.Received<ChangePasswordReq>().size(), 1);

    const QString newAddress = "sara.new@example.com";
    OpenSettingsPage("changeEmailBtn");
    app.Type("emailInput", newAddress);
    app.Tap("submitEmailBtn");
    engine.Settle();
    const QString mailedCode = standin::Outbox::Of(standIn).LastCodeTo(newAddress);
    ASSERT_EQ(mailedCode.size(), 6);
    app.Type("emailTokenInput", mailedCode);
    app.Tap("submitEmailTokenBtn");
    engine.Settle();
    ASSERT_EQ(hub.Received<SubmitChangeEmailReq>().size(), 1);

    // A login by a number that another device registered: the code comes by text message, and the app restarts.
    standin::Account& other = standIn.accounts.Create();
    other.Phone = Number;
    other.IsVerified = true;
    Open(WindowType::RegisterLogin);
    UI_RegisterLoginPanel::instance->SettingClicked();
    UI_RegisterLoginPanel::instance->LoginClicked();
    engine.Advance(1s);
    app.Type("loginPhoneInput", Number);
    app.Tap("loginSubmitPhoneBtn");
    engine.Settle();
    const QString textedCode = standin::Outbox::Of(standIn).LastCodeTo(Number);
    ASSERT_FALSE(textedCode.isEmpty());
    app.Phone().Arrive(QString("Pimora code %1").arg(textedCode));
    engine.Settle();
    ASSERT_EQ(hub.Received<NimboLoginReq>().size(), 1);
    app.Tap("rightButton");
    ASSERT_TRUE(app.HasQuit());
    EnterChat();
    Log::SetFilter(LogType::Log);
    for (const WindowType window : {WindowType::Shop, WindowType::Friends}) {
        Open(window);
        app.PressBack();
        engine.Advance(1s);
    }
    StartPlaying();
    WinAgainstBot();
    ASSERT_TRUE(engine.AdvanceUntil([this] { return !IsGameOpen(); }));

    engine.Advance(5s);
    // Leaving the app keeps its log record in logs.txt.
    platform::Lifecycle::Instance->SetPaused(true);
    app.Stop();

    std::map<QString, QString> secrets{
        {"the password", password},
        {"the mailed code", mailedCode},
        {"the texted code", textedCode},
        {"the e-mail address", Address},
        {"the new e-mail address", newAddress},
        {"the device identifier", app.DeviceId()},
    };
    for (const auto& login : hub.Received<Kestra::Common::LoginArgs>())
        secrets["the hub's key " + login.AuthKey.left(3)] = login.AuthKey;
    for (const auto& login : chatServer.Received<Kestra::Common::LoginArgs>())
        secrets["the chat's key " + login.AuthKey.left(3)] = login.AuthKey;
    for (const auto& token : hub.Received<SaveUserFirebaseTokenReq>())
        secrets["the push token"] = token.FirebaseToken;
    ASSERT_TRUE(secrets.contains("the push token"));
    ASSERT_GE(std::ranges::count_if(secrets, [](const auto& secret) { return secret.first.contains("key"); }), 2);

    const auto files = ProfileFiles();
    ASSERT_TRUE(files.contains("data/logs.txt"));
    ASSERT_TRUE(std::ranges::any_of(files, [](const auto& file) { return file.first.startsWith("analytics"); }));
    for (const auto& [what, secret] : secrets) {
        SCOPED_TRACE(what.toStdString());
        ASSERT_GE(secret.size(), 4);
        const QStringList lines = engine.log.filter(secret);
        EXPECT_TRUE(lines.isEmpty()) << "it is in the log: " << lines.value(0).toStdString();
        for (const auto& [name, content] : files)
            EXPECT_FALSE(content.contains(secret.toUtf8())) << "it is in " << name.toStdString();
    }
}

} // namespace
