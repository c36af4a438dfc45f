#include "Screens.h"
#include "appdriver/AppTest.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"

namespace {

struct OthersScreens : AppTest {
    OthersScreens() { EnterMainScene(); }

    void OpenSettings()
    {
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        engine.Advance(1s);
        UI_RegisterLoginPanel::instance->SettingClicked();
        engine.Advance(1s);
    }
};

TEST_F(OthersScreens, Settings)
{
    Player().IsVerified = true;
    Player().Username = "sara";
    EnterMainScene();
    OpenSettings();
    DrawScreens(app, "profile-settings");
}

TEST_F(OthersScreens, SettingsOfAGuest)
{
    OpenSettings();
    DrawScreens(app, "profile-settings-guest");
}

TEST_F(OthersScreens, LanguagePicker)
{
    OpenSettings();
    app.Tap("langBtn");
    engine.Advance(1s);
    DrawScreens(app, "profile-language");
}

} // namespace
