#include "Screens.h"
#include "appdriver/GameTest.h"
#include "messages/hub/Configuration.h"

using namespace nimbo;

namespace {

// A Persian newcomer's first session, drawn at each step of the quick-match phase.
struct TutorialScreens : GameTest {
    const QString tile = Game().NameEn + "0/joinButton";

    TutorialScreens() { Player().TuturialGameEnded = false; }

    void Enter(TutorialTypeItem kind)
    {
        standIn.configs.TutorialType = kind;
        EnterMainScene();
        engine.Advance(1s);
    }

    void Step(const QString& control, const QString& name)
    {
        app.Tap(control);
        engine.Advance(1.5s);
        DrawScreens(app, name);
    }

    void Continue(const QString& name) { Step("QuickMatchTutorialPhase/okButton", name); }

    void Preload()
    {
        Page().LoadGame();
        ASSERT_TRUE(engine.AdvanceUntil([this] { return IsGameOpen(); }));
    }

    void PlayAndWin(bool isLocal)
    {
        Page().LoadGame();
        if (!isLocal)
            MakeMatch();
        engine.Advance(PauseAfterMatch);
        PageSends({"GameReallyStarted"});
        WinAgainstBot();
        engine.Advance(0.5s);
    }

    // E, then H1 to H4 over the profile.
    void AfterTheGame(const QString& kind)
    {
        engine.Advance(2s);
        DrawScreens(app, "tutorial-" + kind + "-E");
        // A real game unlocks more than the tutorial's own achievement.
        for (int shown = 0; shown < 3; ++shown) {
            if (!engine.AdvanceUntil([this] { return app.Shows("gotoProfileBtn"); }, 6s))
                break;
            if (shown == 0)
                DrawScreens(app, "tutorial-" + kind + "-E-achievement");
            app.Tap("gotoProfileBtn");
            engine.Advance(1.5s);
        }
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
