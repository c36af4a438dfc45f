/*
 * Puts up a notice, a question and the loading overlay, and draws each. The fixture's constructor
 * has already entered the main scene, so a test only asks for its window and calls Draw, which
 * lets a second pass first.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"

namespace {

struct DialogScreens : AppTest {
    DialogScreens() { EnterMainScene(); }

    void Draw(const QString& name)
    {
        engine.Advance(1s);
        DrawScreens(app, name);
    }
};

TEST_F(DialogScreens, ANoticeAndAQuestionWithEveryPart)
{
    // Seven days written out in seconds: 7 * 24 * 3600 = 604800.
    UI_Manager::Instance->ShowVipClaimSuccessDialogBox(LocalText::Key("Reward"), 7 * 24 * 3600);
    Draw("dialog-notice");

    // Back leaves the notice first, so that the question is drawn without it.
    app.PressBack();
    DialogBoxManager::instance->NewDialogBox(UI_Manager::Instance,
                                             {.title = LocalText::Key("Game_Name"),
                                              .content = LocalText::Key("Rate2"),
                                              .icon = SpriteName::WatchAd,
                                              .showLeftButton = true,
                                              .showCheckBox = true,
                                              .checkBoxContent = LocalText::Key("message_support"),
                                              .checkBoxDefaultValue = true});
    Draw("dialog-question");
}

TEST_F(DialogScreens, TheLoadingOverlay)
{
    UI_Manager::Instance->ShowLoading();
    Draw("loading-overlay");
    EXPECT_TRUE(app.Shows("loadingDots"));
}

} // namespace
