/*
 * Draws a marathon through its life: the card, the wheel, the board while it runs and after it
 * ends, and the win panel. The fixture serves the marathons from its constructor, so they are
 * there before a test enters the main scene. Tests then change the player's standing through Me()
 * and look at the result through the card's button or a window opened by hand.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/leaderboard/LeaderboardItem.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"
#include "standin/families/Families.h"
#include "standin/families/Marathons.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr int Id = 1;

struct MarathonScreens : AppTest {
    MarathonScreens() { standin::ServeListedMarathons(standIn); }

    standin::Marathons::Player& Me() { return standin::Marathons::Of(standIn).PlayerOf(Id, Player().ID); }
    void OpenWheel()
    {
        app.Tap("marathonButton");
        engine.Advance(0.5s);
    }
    void OpenBoard(bool finished)
    {
        UI_Manager::Instance->OpenWindow(WindowType::Leaderboard,
                                         {NetworkManager::Configs->Configs->Games.At(0), 0, false, true,
                                          LeaderboardItem::FindMarathonById(Id), finished});
        engine.Advance(0.5s);
    }
};

TEST_F(MarathonScreens, CardAndWheel)
{
    // The standing is chosen as a whole: moved from 0 to 3, already played, a score of 6, and 500
    // coins in hand for the wheel.
    Me().Prev = 0;
    Me().Next = 3;
    Me().Played = true;
    Me().Score = 6;
    Player().Resource.Edit().Coin = 500;
    EnterMainScene();
    engine.Advance(1s);
    DrawScreens(app, "marathon-card");
    OpenWheel();
    DrawScreens(app, "marathon-wheel");
    app.Tap("rollBtn");
    engine.Advance(1.5s);
    DrawScreens(app, "marathon-wheel-spinning");
    // 5.5 seconds after the tap in all, when the spin is over.
    engine.Advance(4s);
    DrawScreens(app, "marathon-wheel-plus-one");
}

TEST_F(MarathonScreens, WheelBelowItsLevel)
{
    // The plan asks only for level 1 when the scene is entered; the limit of 12 is set afterwards,
    // on the record handed to the window.
    standin::Marathons::Of(standIn).plans.Edit()[0].Info.Edit().MinimumLevelRequired = 1;
    EnterMainScene();
    auto marathon = NetworkManager::Marathons.At(0);
    marathon.Edit().MinimumLevelRequired = 12;
    UI_Manager::Instance->OpenWindow(WindowType::MarathonPanel, {marathon, false});
    engine.Advance(0.5s);
    DrawScreens(app, "marathon-wheel-level-needed");
}

TEST_F(MarathonScreens, Boards)
{
    Me().Played = true;
    Me().Score = 30;
    EnterMainScene();
    OpenBoard(false);
    DrawScreens(app, "marathon-board");
}

TEST_F(MarathonScreens, FinishedBoardWithItsClaim)
{
    Me().Played = true;
    Me().Score = 30;
    // Ends at once, before the main scene is entered, so the card is finished from the start and
    // its button leads to the board.
    standin::Marathons::Of(standIn).EndIn(Id, 0);
    EnterMainScene();
    engine.Advance(1s);
    DrawScreens(app, "marathon-card-finished");
    app.Tap("marathonButton");
    engine.Advance(0.5s);
    DrawScreens(app, "marathon-board-claim");
}

TEST_F(MarathonScreens, EmptyBoardWithThePrizes)
{
    EnterMainScene();
    // This answer has no players in it, and must be in place before OpenBoard asks for the board.
    hub.Answer<nimbo::GetMarathonLeaderboardReq>(nimbo::GetMarathonLeaderboardRes{
        .MyRank = 0, .MyScore = -1, .ExpireAt = DateTime::From(Clock::Instance->UtcNow().addSecs(60))});
    OpenBoard(false);
    DrawScreens(app, "marathon-board-empty");
}

TEST_F(MarathonScreens, WinPanel)
{
    EnterMainScene();
    // The panel is made for the current marathon, so that is set first.
    UI_GamePanel::instance->events->currentMarathonInfo = NetworkManager::Marathons.At(0);
    UI_GamePanel::instance->events->MakeMarathonResultPanel(nimbo::GameResult::Win);
    engine.Advance(0.6s);
    DrawScreens(app, "marathon-win");
}

} // namespace
