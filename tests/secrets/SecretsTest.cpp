#include "appdriver/ChatFixture.h"
#include "messages/hub/Account.h"
#include "messages/hub/Session.h"
#include "messages/hub/Shop.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "platform/Lifecycle.h"
#include "platform/Profile.h"
#include "standin/families/Account.h"
#include "standin/families/AccountChanges.h"
#include "standin/state/Outbox.h"

#include <QDirIterator>
#include <QUrl>

using namespace nimbo;

namespace {

// The forms in which a secret could be found written: as it is, and as an obvious encoding would write it. Base64
// is taken at each of the three offsets that the secret can have in a longer text, less the letters that its
// neighbours share.
std::map<QString, QByteArray> Forms(const QString& secret)
{
    const QByteArray bytes = secret.toUtf8();
    std::map<QString, QByteArray> forms{
        {"as it is", bytes},
        {"in hex", bytes.toHex()},
        {"in upper-case hex", bytes.toHex().toUpper()},
        {"as UTF-16", QByteArray(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2)},
    };
    if (const QByteArray encoded = QUrl::toPercentEncoding(secret); encoded != bytes)
        forms["URL-encoded"] = encoded;
    for (const int offset : {0, 1, 2}) {
        const QByteArray padded = QByteArray(offset, '\0') + bytes;
        const QByteArray whole = padded.toBase64().left(padded.size() / 3 * 4).mid(offset == 0 ? 0 : offset + 1);
        forms[QString("in base64 at offset %1").arg(offset)] = whole;
        forms[QString("in URL-safe base64 at offset %1").arg(offset)]
            = QByteArray(whole).replace('+', '-').replace('/', '_');
    }
    return forms;
}

// Players' sessions through the flows that handle a secret, with the log at its most verbose, the analytics in their
// file and the push token from the stand-in. Each test gathers the secrets that its session handled, and the check adds
// the keys and the push token that the servers received.
struct Secrets : ChatFixture {
    static constexpr auto Number = "09123456789";

    Secrets()
    {
        app.usesPushMailbox = true;
        app.writesAnalytics = true;
        // The loading scene lowers the log's filter as it opens: between any two events it is raised again.
        engine.AddPump(&engine, [] {
            Log::SetFilter(LogType::Log);
            return false;
        });
    }

    // Starts the app, or starts it again, and waits until the chat has signed in.
    void Start()
    {
        app.Restart();
        if (!engine.AdvanceUntil([this] { return IsInMainScene(); }))
            throw std::runtime_error("The app did not reach the main scene");
        chatports::liveChatBar.Connect(&bar, &bar);
        if (!engine.AdvanceUntil(SignedIn, 10s))
            throw std::runtime_error("The chat did not sign in");
    }

    void Open(WindowType window, const WindowArgs& arguments = {})
    {
        UI_Manager::Instance->OpenWindow(window, arguments);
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

    void OpenLoginPage()
    {
        Open(WindowType::RegisterLogin);
        UI_RegisterLoginPanel::instance->SettingClicked();
        UI_RegisterLoginPanel::instance->LoginClicked();
        engine.Advance(1s);
    }

    // The restart dialog that a login ends in, and the start into the account that it logged in to.
    void RestartInto(const standin::Account& account)
    {
        ASSERT_TRUE(app.Shows("DialogBox"));
        app.Tap("rightButton");
        ASSERT_TRUE(app.HasQuit());
        Start();
        ASSERT_EQ(NetworkManager::ActiveUser->ID, account.ID);
    }

    // Some of the rest of a session: the shop, the friends, a game against the bot.
    void Play()
    {
        for (const WindowType window : {WindowType::Shop, WindowType::Friends}) {
            Open(window);
            app.PressBack();
            engine.Advance(1s);
        }
        StartPlaying();
        WinAgainstBot();
        ASSERT_TRUE(engine.AdvanceUntil([this] { return !IsGameOpen(); }));
        engine.Advance(5s);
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

    // Leaves the app, which keeps its log record in logs.txt, and looks for every secret in any of its forms in the
    // log and in every file of the profile.
    void ExpectNoneWritten(std::map<QString, QString> secrets)
    {
        platform::Lifecycle::Instance->SetPaused(true);
        app.Stop();

        secrets["the device identifier"] = app.DeviceId();
        for (const auto& login : hub.Received<Kestra::Common::LoginArgs>())
            secrets["the hub's key " + login.AuthKey.left(3)] = login.AuthKey;
        for (const auto& login : chatServer.Received<Kestra::Common::LoginArgs>())
            secrets["the chat's key " + login.AuthKey.left(3)] = login.AuthKey;
        for (const auto& token : hub.Received<SaveUserFirebaseTokenReq>())
            secrets["the push token"] = token.FirebaseToken;
        ASSERT_TRUE(secrets.contains("the push token"));
        ASSERT_GE(std::ranges::count_if(secrets, [](const auto& secret) { return secret.first.contains("key"); }), 2);

        auto files = ProfileFiles();
        ASSERT_TRUE(files.contains("data/logs.txt"));
        ASSERT_TRUE(std::ranges::any_of(files, [](const auto& file) { return file.first.startsWith("analytics"); }));
        ASSERT_TRUE(engine.Logged("OnAuthenticationSucceed")) << "the log was not at its most verbose";
        files["the log"] = engine.log.join('\n').toUtf8();
        for (const auto& [what, secret] : secrets) {
            SCOPED_TRACE(what.toStdString());
            ASSERT_GE(secret.size(), 4);
            for (const auto& [form, written] : Forms(secret))
                for (const auto& [name, content] : files)
                    if (const qsizetype at = content.indexOf(written); at >= 0)
                        ADD_FAILURE()
                            << "it is " << form.toStdString() << " in " << name.toStdString() << ": "
                            << content.mid(std::max<qsizetype>(0, at - 40), written.size() + 80).toStdString();
        }
    }
};

// A registered player changes the password and the e-mail address, and logs in by text message to the account of a
// number that another device registered; that account redeems a gift code and plays a game.
TEST_F(Secrets, NoneIsWrittenThroughTheSettingsAGiftCodeAndATextedLogin)
{
    const QString address = "sara@example.com";
    standin::Account& me = Player();
    me.IsVerified = true;
    me.Username = "sara";
    me.Email = address;
    Start();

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

    standin::Account& other = standIn.accounts.Create();
    other.Phone = Number;
    other.IsVerified = true;
    OpenLoginPage();
    app.Type("loginPhoneInput", Number);
    app.Tap("loginSubmitPhoneBtn");
    engine.Settle();
    const QString textedCode = standin::Outbox::Of(standIn).LastCodeTo(Number);
    ASSERT_FALSE(textedCode.isEmpty());
    app.Phone().Arrive(QString("Pimora code %1").arg(textedCode));
    engine.Settle();
    ASSERT_EQ(hub.Received<NimboLoginReq>().size(), 1);
    ASSERT_NO_FATAL_FAILURE(RestartInto(other));
    const QString giftCode = "VIPWEEK";
    if (!app.Shows("giftCodeBtn")) {
        Open(WindowType::RegisterLogin);
        UI_RegisterLoginPanel::instance->SettingClicked();
        engine.Advance(1s);
    }
    app.Tap("giftCodeBtn");
    engine.Advance(1s);
    ASSERT_TRUE(app.Shows("Window_GiftCodePanel"));
    app.Type("inputField", giftCode);
    app.Tap("okButton");
    engine.Settle();
    ASSERT_EQ(hub.Received<SubmitGiftCodeReq>().size(), 1);

    ASSERT_NO_FATAL_FAILURE(Play());

    ExpectNoneWritten({
        {"the password", password},
        {"the mailed code", mailedCode},
        {"the texted code", textedCode},
        {"the e-mail address", address},
        {"the new e-mail address", newAddress},
        {"the gift code", giftCode},
    });
}

// A guest signs up with Google, and the identity token and the address that Google hands over stay in memory.
TEST_F(Secrets, NoneIsWrittenThroughAGoogleSignIn)
{
    Start();
    Open(WindowType::RegisterLogin, {1});
    app.Tap("signInWithGoogleBtnInRegisterPanel");
    engine.Advance(1s);
    ASSERT_TRUE(app.Google().IsWaiting());
    ASSERT_TRUE(app.Google().asked.back().requestIdToken);
    const standin::GoogleAccount google = standin::GoogleAccounts().front();
    const QString identityToken = "eyJhbGciOiJSUzI1NiJ9.c2lnbmVkLWluLWJ5LWdvb2dsZQ.R2wP-4xQ";
    app.Google().Finish({.outcome = platform::GoogleSignInResult::Outcome::SignedIn,
                         .account = {.givenName = google.givenName, .email = google.email, .idToken = identityToken}});
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<GoogleSignInReq>().size(), 1);
    ASSERT_TRUE(IsOpen(WindowType::ProfileRegNickname));
    app.Tap("rightButton");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<ClaimRegistrationRewardReq>().size(), 1);
    ASSERT_NO_FATAL_FAILURE(Play());

    ExpectNoneWritten({{"the identity token", identityToken}, {"Google's e-mail address", google.email}});
}

// A guest signs up with a number and its texted code; then, on the login page, asks for a forgotten password by mail
// and logs in by user name with the password that the mail gave, into that account.
TEST_F(Secrets, NoneIsWrittenThroughASignUpByTextAndAForgottenPassword)
{
    Start();
    Open(WindowType::RegisterLogin, {1});
    app.Type("phoneInput", Number);
    app.Tap("submitPhoneBtn");
    engine.Settle();
    const QString signUpCode = standin::Outbox::Of(standIn).LastCodeTo(Number);
    ASSERT_FALSE(signUpCode.isEmpty());
    app.Type("otpInput", signUpCode);
    app.Tap("submitOtpBtn");
    engine.Settle();
    ASSERT_EQ(hub.Received<RegisterAccountReq>().size(), 1);
    app.Tap("DialogBox/rightButton"); // the registration's reward
    engine.Advance(1s);
    ASSERT_TRUE(Player().IsVerified);
    ASSERT_EQ(Player().Phone, Number);

    const QString address = "nima@example.com";
    standin::Account& nima = standin::CreateWithPassword(standIn, "nima", "forgotten-77");
    nima.Email = address;
    OpenLoginPage();
    UI_RegisterLoginPanel::instance->LoginGotoUserPassPageBtnClicked();
    engine.Advance(1s);
    app.Tap("loginForgetBtn");
    engine.Advance(1s);
    app.Type("userInForgetInput", "nima");
    app.Type("emailInForgetInput", address);
    app.Tap("requestForgetPassEmailBtn");
    engine.Settle();
    ASSERT_EQ(hub.Received<ForgetPasswordReq>().size(), 1);
    const QString mailedPassword = standin::MailedPassword(standIn, address);
    ASSERT_FALSE(mailedPassword.isEmpty());

    app.Type("loginUserInput", "nima");
    app.Type("loginPassInput", mailedPassword);
    app.Tap("loginSubmitUserPassBtn");
    engine.Settle();
    ASSERT_EQ(hub.Received<NimboLoginReq>().size(), 1);
    ASSERT_NO_FATAL_FAILURE(RestartInto(nima));
    ASSERT_NO_FATAL_FAILURE(Play());

    ExpectNoneWritten({
        {"the sign-up code", signUpCode},
        {"the e-mail address", address},
        {"the forgotten password", "forgotten-77"},
        {"the mailed password", mailedPassword},
    });
}

} // namespace
