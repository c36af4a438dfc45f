/*
 * Checks when the profile window and its pages come into being, which page an opening lands on and
 * how the back key leaves them. The fixture's constructor enters the main scene, so a test begins
 * there with no profile window made. The first opening makes the panel and its pages together.
 */
#include "appdriver/AppTest.h"
#include "people/profile/ProfilePages.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"

namespace {

struct ProfileWindow : AppTest {
    ProfileWindow() { EnterMainScene(); }

    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }
};

TEST_F(ProfileWindow, IsMadeOnlyWhenFirstOpenedWithItsPages)
{
    EXPECT_EQ(UI_RegisterLoginPanel::instance, nullptr);
    EXPECT_EQ(UI_Manager::Instance->GetWindow(WindowType::ProfileRegPhone), nullptr);

    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    engine.Advance(1s);
    ASSERT_NE(UI_RegisterLoginPanel::instance, nullptr);
    for (const WindowType page : UI_RegisterLoginPanel::PageTypes)
        EXPECT_EQ(UI_Manager::Instance->GetWindow(page), UI_RegisterLoginPanel::instance->Page(page));
}

// The first argument picks the phone registration page, as a number or as its text.
TEST_F(ProfileWindow, OpensOnThePhonePageOnlyForTheArgumentOne)
{
    // Text is trimmed before it is read, so " 1 " counts as 1. Another number or unreadable text
    // leads to the main page.
    const struct {
        WindowArgs args;
        bool phonePage;
    } cases[] = {{{}, false}, {{1}, true}, {{QString(" 1 ")}, true}, {{2}, false}, {{QString("x")}, false}};
    for (const auto& [args, phonePage] : cases) {
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin, args);
        engine.Advance(1s);
        EXPECT_EQ(IsOpen(WindowType::ProfileRegPhone), phonePage);
        EXPECT_EQ(UI_RegisterLoginPanel::instance->MainPageShown(), !phonePage);
        // Both windows are closed, so that a page left open by one case cannot pass for the result
        // of the next.
        UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);
        UI_Manager::Instance->CloseWindow(WindowType::ProfileRegPhone);
    }
}

TEST_F(ProfileWindow, APageShowsOnlyWhileTheWindowIsOpenAndBackClosesItFirst)
{
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    UI_RegisterLoginPanel::instance->SettingClicked();
    engine.Advance(1s);
    ProfilePage* settings = UI_RegisterLoginPanel::instance->Page(WindowType::ProfileSetting);
    EXPECT_TRUE(settings->IsActiveInHierarchy());

    // Each press closes one layer, the page first and then the window under it.
    app.PressBack();
    EXPECT_FALSE(IsOpen(WindowType::ProfileSetting));
    EXPECT_TRUE(IsOpen(WindowType::RegisterLogin));
    app.PressBack();
    EXPECT_FALSE(IsOpen(WindowType::RegisterLogin));
}

} // namespace
