#include "appdriver/AppTest.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Profile.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "people/profile/settings/Window_ProfileSetting.h"
#include "platform/Preferences.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"
#include "ui/theme/Appearance.h"

namespace {

struct Settings : AppTest {
    Settings() { EnterMainScene(); }

    void OpenSettings()
    {
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        engine.Advance(1s);
        UI_RegisterLoginPanel::instance->SettingClicked();
        engine.Advance(1s);
    }

    static Theme SelectedTheme() { return UI_Manager::Instance->SelectedTheme(); }
};

TEST_F(Settings, TheDarkLookIsTheAccountsAndOutlivesARestart)
{
    OpenSettings();
    EXPECT_TRUE(app.Shows("lightBtnEnabled"));
    EXPECT_FALSE(app.Shows("darkBtnEnabled"));

    app.Tap("darkBtn");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<nimbo::ChangeThemeReq>().size(), 1);
    EXPECT_EQ(hub.Received<nimbo::ChangeThemeReq>()[0].ThemeID, 1);
    EXPECT_EQ(SelectedTheme(), Theme::Dark);
    EXPECT_TRUE(Appearance::Instance->IsDark());
    EXPECT_TRUE(app.Shows("darkBtnEnabled"));
    EXPECT_FALSE(app.Shows("lightBtnEnabled"));

    app.PressBack();
    UI_RegisterLoginPanel::instance->SettingClicked();
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("darkBtnEnabled"));

    EnterMainScene();
    EXPECT_EQ(SelectedTheme(), Theme::Dark);
    EXPECT_EQ(NetworkManager::ActiveUser->Theme, 1);
}

// The same look again is asked for all the same; a refusal or no answer changes nothing and says nothing.
TEST_F(Settings, TheLookChangesOnlyWhenTheHubAgrees)
{
    const struct {
        Record<nimbo::ChangeThemeRes> reply;
        Theme after;
    } cases[] = {{nimbo::ChangeThemeRes{.Result = false}, Theme::Light},
                 {nullptr, Theme::Light},
                 {nimbo::ChangeThemeRes{.Result = true}, Theme::Dark}};
    OpenSettings();
    for (const auto& [reply, after] : cases) {
        hub.Answer<nimbo::ChangeThemeReq>(reply);
        app.Tap("darkBtn");
        engine.Advance(1s);
        EXPECT_EQ(SelectedTheme(), after);
        EXPECT_EQ(app.Shows("darkBtnEnabled"), after == Theme::Dark);
        EXPECT_FALSE(app.ShowsText(Texts::Get("Error")));
    }
    EXPECT_EQ(hub.Received<nimbo::ChangeThemeReq>().size(), 3);

    hub.Restore<nimbo::ChangeThemeReq>();
    app.Tap("darkBtn");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<nimbo::ChangeThemeReq>().size(), 4);
    EXPECT_EQ(SelectedTheme(), Theme::Dark);
}

// Each switch stores its state as the preference that the next start reads.
TEST_F(Settings, TheSoundSwitchesStoreTheirState)
{
    const struct {
        const char* toggle;
        QString key;
    } cases[] = {{"musicToggleBtn", "MusicMute"}, {"soundToggleBtn", "SfxMute"}};
    OpenSettings();
    for (const auto& [toggle, key] : cases) {
        EXPECT_TRUE(app.Property(toggle, "checked").toBool());
        app.Tap(toggle);
        EXPECT_EQ(platform::Preferences::Instance->GetInt(key, -1), 1) << key.toStdString();
        EXPECT_FALSE(app.Property(toggle, "checked").toBool());
        app.Tap(toggle);
        EXPECT_EQ(platform::Preferences::Instance->GetInt(key, -1), 0) << key.toStdString();
        EXPECT_TRUE(app.Property(toggle, "checked").toBool());
    }

    app.Tap("musicToggleBtn");
    EnterMainScene();
    OpenSettings();
    EXPECT_FALSE(app.Property("musicToggleBtn", "checked").toBool());
    EXPECT_TRUE(app.Property("soundToggleBtn", "checked").toBool());
}

TEST_F(Settings, ThePickerSwitchesTheLanguageAndMarksIt)
{
    OpenSettings();
    const int start = LocalizationManager::CurrentLanguageIndex();
    const int other
        = start == LocalizationManager::English ? LocalizationManager::Persian : LocalizationManager::English;
    int switches = 0;
    QObject::connect(LocalizationManager::Instance, &LocalizationManager::LanguageChanged, [&] { ++switches; });

    app.Tap("langBtn");
    EXPECT_TRUE(app.Shows(QString("langBtnEnabled%1").arg(start)));

    app.Tap(QString("langBtn%1").arg(start));
    EXPECT_EQ(switches, 0);
    EXPECT_TRUE(app.Shows(QString("langBtnEnabled%1").arg(start)));

    app.Tap(QString("langBtn%1").arg(other));
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(LocalizationManager::CurrentLanguageIndex(), other);
    EXPECT_EQ(platform::Preferences::Instance->GetInt("Language", -1), other);
    EXPECT_TRUE(app.Shows(QString("langBtnEnabled%1").arg(other)));
    EXPECT_FALSE(app.Shows(QString("langBtnEnabled%1").arg(start)));

    app.PressBack();
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::ProfileSelectLand));
    EXPECT_TRUE(app.ShowsText(LocalizationManager::Language(other).LocalizedName));
}

// What the account allows.
TEST_F(Settings, ShowsOnlyTheEntriesThatTheAccountMayUse)
{
    OpenSettings();
    EXPECT_TRUE(app.Shows("regBtn"));
    EXPECT_TRUE(app.Shows("loginBtn"));
    EXPECT_FALSE(app.Shows("signOutBtn"));
    EXPECT_FALSE(app.Shows("changePassBtn"));

    Player().IsVerified = true;
    Player().Username = "sara";
    EnterMainScene();
    OpenSettings();
    EXPECT_FALSE(app.Shows("regBtn"));
    EXPECT_FALSE(app.Shows("loginBtn"));
    EXPECT_TRUE(app.Shows("signOutBtn"));
    EXPECT_TRUE(app.Shows("changePassBtn"));

    Player().Username = " ";
    EnterMainScene();
    OpenSettings();
    EXPECT_FALSE(app.Shows("changePassBtn"));
}

// The configuration alone decides on the delete button, for guests and registered players alike.
TEST_F(Settings, TheDeleteButtonShowsAsTheConfigurationSays)
{
    const struct {
        bool enabled;
        bool registered;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [enabled, registered] : cases) {
        standIn.configs.Profile.Edit().EnableDeleteAccount = enabled;
        Player().IsVerified = registered;
        EnterMainScene();
        OpenSettings();
        EXPECT_EQ(app.Shows("deleteAccountBtn"), enabled) << enabled << registered;
        EXPECT_EQ(app.Shows("signOutBtn"), registered) << enabled << registered;
    }
}

} // namespace
