/*
 * Draws a match while loading, its options and resigning, then two notices raised through the
 * bridge. The game page's messages are sent by the test.
 */
#include "Screens.h"
#include "appdriver/GameTest.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/native/GamesCommonBridge.h"

using GameScreens = GameTest;

TEST_F(GameScreens, Controls)
{
    AskForMatch();
    MakeMatch();
    // Counted from PauseAfterMatch, so the picture stays a second past that pause if its length
    // changes.
    engine.Advance(PauseAfterMatch + 1s);
    DrawScreens(app, "game-loading");

    PageSends({"GameLoaded", "GameReallyStarted", "OptionsClicked"});
    engine.Advance(1s);
    DrawScreens(app, "game-options");

    app.Tap("resignBtn");
    engine.Advance(1s);
    DrawScreens(app, "game-resign");
}

TEST_F(GameScreens, NativeNotices)
{
    StartPlaying();
    auto* bridge = UI_InGamePanel::Instance->Create<GamesCommonBridge>();

    bridge->ShowPlayerProfile(-2);
    DrawScreens(app, "game-no-profile");

    engine.Advance(4s);
    bridge->CreateCannotGetBackToGamePanel();
    engine.Advance(1s);
    DrawScreens(app, "game-cannot-get-back");
}
