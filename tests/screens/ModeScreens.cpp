/*
 * Draws the mode selection window: its cards, the top three further down and the full leaderboard,
 * all from one answer prepared before the window opens.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "lobby/game/GameController.h"
#include "messages/hub/Leaderboards.h"
#include "shell/UI_Manager.h"

using ModeScreens = AppTest;

TEST_F(ModeScreens, CardsAndBoards)
{
    nimbo::GetLeaderboardRes board;
    for (int rank = 1; rank <= 9; ++rank) {
        // The player takes rank 6 and the regulars the rest, by rank - 1. Whole division makes the
        // scores fall with rank: 1260, 630, 420 and so on to 140.
        const nimbo::ShortUserInfo player = rank == 6 ? Player() : *standIn.regulars.At(rank - 1);
        board.LeaderboardPlayersInfos.Edit().emplace_back(nimbo::LeaderboardPlayerInfo{player, rank, 1260 / rank});
    }
    hub.Answer<nimbo::GetLeaderboardReq>(board);
    EnterMainScene();

    UI_Manager::Instance->OpenWindow(WindowType::ModeSelection, {128, GameController::GetGameDataByGameId(2)});
    engine.Advance(1s);
    DrawScreens(app, "modes");

    app.Drag("tableTab", {0, -900});
    engine.Advance(2s);
    DrawScreens(app, "modes-top-three");

    app.Tap("lbTabBtn");
    engine.Advance(1s);
    DrawScreens(app, "modes-leaderboard");
}
