/*
 * Draws the league cards, the leaderboards and the boards of single leagues. AddLeague builds a
 * league with its prizes and adds it to the served leagues, AddScore gives the player points, and
 * then the main scene is entered. OpenLeague comes last, since it goes through the game panel's
 * events. How much time passes decides whether a league is still running when it is drawn.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"
#include "standin/families/Leagues.h"

using namespace nimbo;

namespace {

struct LeagueScreens : AppTest {
    standin::Leagues& Served() { return standin::Leagues::Of(standIn); }

    // Times are in seconds, so 3600 * 30 is thirty hours. cash changes the hint and the prizes,
    // while the banner names are the same for both kinds. An opensIn of 0 means the league is open
    // already.
    void AddLeague(int id, int gameId, int remaining, bool cash = false, int opensIn = 0)
    {
        LeagueInfo league{
            .ID = id,
            .RemainingTime = remaining,
            .GameID = gameId,
            .BannerUrl = "banner.svg",
            .MinimumLevelRequired = 1,
            .HasCashPrize = cash,
            .RemainingTimeToActive = opensIn,
            .ActiveBanner = "cash-league.svg",
            .PreActiveBanner = "cash-league-soon.svg",
            .LeaderboardTopBanner = "cash-league-top.svg",
            .LocalisedHint = cash ? LocaliseString{
                .Fa = "هر برد در لیگ ۱۰ امتیاز داره.\nسه نفر اول جایزه‌ی نقدی می‌برن.",
                .En = "Each league win scores 10 points.\nThe top three win cash prizes.",
            } : LocaliseString{
                .Fa = "هر برد در لیگ ۱۰ امتیاز داره.\nپنج نفر اول سکه می‌برن.",
                .En = "Each league win scores 10 points.\nThe top five win coins.",
            }};
        const QString prizes[] = {"prize-cash-1.svg", "prize-cash-2.svg", "prize-cash-3.svg"};
        for (int place = 0; place < 5; ++place) {
            RewardInfo reward;
            // Whole-number division: the five places get 1000, 500, 333, 250 and 200 coins.
            reward.Coin = 1000 / (place + 1);
            // There are three prize pictures, so the test on place also keeps the index in range.
            // In a cash league places 0 to 2 get a picture besides their coins, and places 3 and 4
            // get coins alone.
            if (cash && place < 3)
                reward.CashPrizeInfo = CashPrizeInfo{.Image = prizes[place]};
            league.Rewards.Edit().emplace_back(reward);
        }
        Served().Add(league);
    }

    void OpenLeague(int id)
    {
        // Goes through UI_GamePanel::instance, so the tests enter the main scene before calling
        // this.
        UI_GamePanel::instance->events->OpenLeagueById(id);
        engine.Advance(1.5s);
    }
};

TEST_F(LeagueScreens, LeagueCards)
{
    // Four different cards: thirty hours left with a score of 40, half an hour left, a cash league
    // that opens in five hours, and a cash league already open.
    AddLeague(1, 2, 3600 * 30);
    AddLeague(2, 3, 1800);
    AddLeague(3, 3, 3600 * 72, true, 3600 * 5);
    AddLeague(4, 2, 3600 * 48, true);
    Served().AddScore(Player().ID, 1, 40);
    EnterMainScene();
    engine.Advance(1.5s);
    DrawScreens(app, "league-cards");
}

TEST_F(LeagueScreens, Leaderboard)
{
    Player().IsVerified = true;
    EnterMainScene();
    UI_Manager::Instance->OpenLink("Internal::Leaderboard_2");
    engine.Advance(1.5s);
    DrawScreens(app, "leaderboard");
}

TEST_F(LeagueScreens, LeaderboardForAGuest)
{
    Player().IsVerified = false;
    EnterMainScene();
    UI_Manager::Instance->OpenLink("Internal::Leaderboard_3");
    engine.Advance(1.5s);
    DrawScreens(app, "leaderboard-guest");
}

TEST_F(LeagueScreens, LeagueBoardWithItsClaim)
{
    // The league has 5 seconds left and 6 pass before its board is opened, so it has ended by
    // then. The score is added beforehand, while it is still running.
    AddLeague(1, 2, 5);
    Served().AddScore(Player().ID, 1, 1000);
    EnterMainScene();
    engine.Advance(6s);
    OpenLeague(1);
    DrawScreens(app, "league-board");
}

TEST_F(LeagueScreens, CashLeagueBoard)
{
    AddLeague(4, 2, 3600 * 48, true);
    Served().AddScore(Player().ID, 4, 20);
    EnterMainScene();
    engine.Advance(1.5s);
    OpenLeague(4);
    DrawScreens(app, "league-board-cash");
}

TEST_F(LeagueScreens, EmptyLeagueBoards)
{
    for (const bool cash : {false, true}) {
        AddLeague(7, 2, 3600 * 48, cash);
        // A fixed answer takes the place of the served board: no rows, and -1 for both rank and
        // score. It is set again on each pass, so that ExpireAt lies a minute after the clock's
        // current time, and it has to be there before OpenLeague.
        hub.Answer<GetLeagueLeaderboardReq>(GetLeagueLeaderboardRes{
            .MyRank = -1, .MyScore = -1, .ExpireAt = DateTime::From(Clock::Instance->UtcNow()) + 60s});
        EnterMainScene();
        engine.Advance(1.5s);
        OpenLeague(7);
        DrawScreens(app, cash ? "league-prizes-cash" : "league-prizes");
    }
}

} // namespace
