#include "appdriver/FirstRunTest.h"

FirstRunTest::FirstRunTest()
{
    Player().TuturialGameEnded = false;
}

void FirstRunTest::Enter(nimbo::TutorialTypeItem kind)
{
    standIn.configs.TutorialType = kind;
    EnterMainScene();
    engine.Advance(1s);
}

void FirstRunTest::Preload()
{
    Page().LoadGame();
    if (!engine.AdvanceUntil([this] { return IsGameOpen(); }))
        throw std::runtime_error("The game did not open");
}

void FirstRunTest::PlayAndWin(bool isLocal)
{
    Page().LoadGame();
    if (!isLocal)
        MakeMatch();
    engine.Advance(PauseAfterMatch);
    PageSends({"GameReallyStarted"});
    WinAgainstBot();
    engine.Advance(0.1s);
}

void FirstRunTest::TakeEveryAchievement()
{
    // At most three pop-ups are taken, and the loop ends early once none shows within 6 s.
    for (int shown = 0; shown < 3; ++shown) {
        if (!engine.AdvanceUntil([this] { return app.Shows("gotoProfileBtn"); }, 6s))
            return;
        app.Tap("gotoProfileBtn");
        engine.Advance(1s);
    }
}
