#include "Screens.h"
#include "appdriver/FirstRunTest.h"

using namespace nimbo;

namespace {

// A Persian newcomer's first session, drawn at each step of the quick-match phase.
struct TutorialScreens : FirstRunTest {
    void Step(const QString& control, const QString& name)
    {
        app.Tap(control);
        engine.Advance(1.5s);
        DrawScreens(app, name);
    }

    void Continue(const QString& name) { Step("QuickMatchTutorialPhase/okButton", name); }

    // E, then H1 to H4 over the profile.
    void AfterTheGame(const QString& kind)
    {
        engine.Advance(1s);
        DrawScreens(app, "tutorial-" + kind + "-E");
        // E ends with the achievement's pop-up: without it there is nothing more to draw.
        ASSERT_TRUE(engine.AdvanceUntil([this] { return app.Shows("gotoProfileBtn"); }, 6s));
        DrawScreens(app, "tutorial-" + kind + "-E-achievement");
        TakeEveryAchievement();
        engine.Advance(0.5s);
        DrawScreens(app, "tutorial-" + kind + "-H1");
        Continue("tutorial-" + kind + "-H2");
        Step("achItem[0]", "tutorial-" + kind + "-H3");
        Step("setHeadlineBtn", "tutorial-" + kind + "-H4");
    }
};

} // namespace

TEST_F(TutorialScreens, AllGamesSteps)
{
    Enter(TutorialTypeItem::AllGameAvailable);
    DrawScreens(app, "tutorial-all-A1");
    Continue("tutorial-all-A1b");
    Continue("tutorial-all-A2");
    Step(tile, "tutorial-all-A3");
    Continue("tutorial-all-A4");
    Continue("tutorial-all-A5");
    Step("cardButton[0]", "tutorial-all-M");
    Preload();
    PlayAndWin(false);
    AfterTheGame("all");
}

TEST_F(TutorialScreens, DefaultSteps)
{
    Enter(TutorialTypeItem::Default);
    DrawScreens(app, "tutorial-default-D1");
    app.Tap(tile);
    engine.Advance(1s);
    Preload();
    PlayAndWin(true);
    AfterTheGame("default");
}
