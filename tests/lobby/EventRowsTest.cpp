/*
 * Feeds the lobby made-up hub reports and reads back which event rows stand in the column and what
 * was asked of them. A test edits the standings and calls HubReports, which makes the lobby ask
 * for them again. Screens and rows write into one shared list of steps, so the order of calls
 * across rows can be checked; TakeSteps empties it between checks.
 */
#include "lobby/home/EventRows.h"
#include "LobbyFixture.h"
#include "ProbeRow.h"
#include "lobby/Ports.h"
#include "messages/hub/GameSession.h"
#include "messages/hub/GiftEvent.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/ZurEvent.h"
#include "transport/session/NetworkManager.h"

using namespace nimbo;

namespace {

struct ProbeScreens : QObject, lobby::EventScreens {
    EventRow* CreateLeagueRow(SceneObject& column, const Record<LeagueInfo>& event) override
    {
        return Row(column, "league", event->ID);
    }
    EventRow* CreateMarathonRow(SceneObject& column, const Record<MarathonInfo>& event) override
    {
        return Row(column, "marathon", event->ID);
    }
    EventRow* CreateGiftEventRow(SceneObject& column, const Record<GiftEventInfo>& event) override
    {
        return Row(column, "gift", event->ID);
    }
    EventRow* CreateZurEventRow(SceneObject& column, const Record<ZurEventInfo>& event) override
    {
        return Row(column, "dig", event->ID);
    }
    void ShowMarathonWin() override { steps << "win"; }

    EventRow* Row(SceneObject& column, const QString& kind, int id)
    {
        ++rowsMade;
        return column.Create<ProbeRow>(kind + QString::number(id), steps);
    }

    QStringList steps;
    int rowsMade = 0;
};

struct Events : LobbyFixture {
    void SetUp() override
    {
        OpenLobby();
        lobby::eventScreens.Connect(&screens);
        // The dig event comes from this static list and not from standings, so it stays in the
        // column when a test replaces the standings.
        NetworkManager::ZurEvens = {ZurEventInfo{.ID = 1}};
    }

    void HubReports()
    {
        hub.Answer<GetPlayerRankInEventsReq>(standings);
        Lobby().RefreshPlayerLeagueInfos();
        engine.Advance(0.1s);
    }

    QString Column()
    {
        QStringList names;
        for (int index = 0; index < app.Count("ProbeRow"); ++index)
            names << app.TextOf(QString("ProbeRow[%1]").arg(index));
        return names.join(' ');
    }

    QString TakeSteps() { return std::exchange(screens.steps, {}).join(", "); }

    ProbeScreens screens;
    GetPlayerRankInEventsRes standings{.Leagues = {LeagueInfo{.ID = 1, .HasCashPrize = true}, LeagueInfo{.ID = 2},
                                                   LeagueInfo{.ID = 3, .HasCashPrize = true}},
                                       .Marathons = {MarathonInfo{.ID = 1}},
                                       .GiftEvents = {GiftEventInfo{.ID = 1}, GiftEventInfo{.ID = 2}}};
};

// The leaderboard types name their event id differently, so the caller passes the member to fill:
// Ranked(&MarathonLeaderboardPlayerInfo::MarathonID, 1, 5) gives marathon 1 at rank 5.
template <class Standing>
Standing Ranked(int Standing::*event, int id, int rank)
{
    Standing own;
    own.*event = id;
    own.Rank = rank;
    return own;
}

} // namespace

TEST_F(Events, StandInOrderAndAreBuiltAnewOnlyWhenTheirNumberChanges)
{
    HubReports();
    // Leagues with a cash prize lead, then come the dig, the gifts and the marathon. The league
    // without cash stands last, though the report lists it between the other two.
    EXPECT_EQ(Column(), "league1 league3 dig1 gift1 gift2 marathon1 league2");

    auto gifts = Ranked(&GiftEventLeaderboardPlayerInfo::GiftEventID, 2, 6);
    gifts.Score = 20;
    gifts.ReceivedGiftCount = 9;
    standings.GiftEventLeaderboardPlayersInfos = {gifts};
    standings.MarathonLeaderboardPlayersInfos = {Ranked(&MarathonLeaderboardPlayerInfo::MarathonID, 1, 5)};
    // League 77 has no row and the last entry is null; neither may write a step or keep the others
    // from being ranked.
    standings.LeagueLeaderboardPlayersInfos = {Ranked(&LeagueLeaderboardPlayerInfo::LeagueID, 1, 4),
                                               Ranked(&LeagueLeaderboardPlayerInfo::LeagueID, 77, 1), nullptr};
    HubReports();
    // Still the seven rows of the first report: new ranks reach the existing rows through SetRank.
    EXPECT_EQ(screens.rowsMade, 7);
    EXPECT_EQ(TakeSteps(), "league1: 4 0 0, marathon1: 5 0 0, gift2: 6 20 9");

    standings = {.Leagues = {LeagueInfo{.ID = 2}}};
    HubReports();
    EXPECT_EQ(Column(), "dig1 league2");

    Lobby().events->FindAll<EventRow>().front()->SetActive(false);
    EXPECT_EQ(Column(), "league2");
}

TEST_F(Events, ANewOneBringsTheGamesTabBack)
{
    HubReports();
    app.Tap("tablesTabBtn");
    HubReports();
    EXPECT_TRUE(app.Shows("TablesTab"));

    standings.Marathons = {MarathonInfo{.ID = 1}, MarathonInfo{.ID = 2}};
    HubReports();
    EXPECT_FALSE(app.Shows("TablesTab"));
    EXPECT_TRUE(app.Shows("gamesPanel"));
}

TEST_F(Events, AreOpenedByIdOrAsTheFirstOfTheirKind)
{
    HubReports();
    EventRows& events = *Lobby().events;
    events.OpenLeagueById(2);
    // No league has id 77, so this adds no step. The two marathon calls below add a single "open
    // marathon1" between them.
    events.OpenLeagueById(77);
    events.OpenMarathonById(77);
    events.OpenCurrentMarathonPanel();
    shell::lobbyLinks->OpenGiftEvent();
    events.OpenZurEvent();
    // A league and a marathon both have id 1, and the last argument makes the marathon's row take
    // the text.
    events.SetLeagueButtonRewardButtonText("claimed", 1, true);
    EXPECT_EQ(TakeSteps(), "open league2, open marathon1, open gift1, open dig1, marathon1: claimed");

    standings.Marathons.Edit().emplace_back(MarathonInfo{.ID = 2});
    HubReports();
    // With two marathons in the column an unknown id opens neither. The lost game below leaves no
    // step either, so marathon 2 and the win are all that is written.
    events.OpenMarathonById(77);
    events.currentMarathonInfo = MarathonInfo{.ID = 2};
    events.OpenCurrentMarathonPanel();
    events.MakeMarathonResultPanel(GameResult::Lose);
    events.MakeMarathonResultPanel(GameResult::Win);
    EXPECT_EQ(TakeSteps(), "open marathon2, win");
}

TEST_F(Events, StayAwayWithTheOfferUntilTheTutorialIsOver)
{
    {
        // A local state, because the fixture's own lasts as long as the test: leaving this block
        // destroys it, and the report that follows brings the rows and the offer.
        Tutorial running;
        shell::tutorial.Connect(&running);
        HubReports();
        EXPECT_EQ(Column(), "");
        EXPECT_FALSE(app.Shows("SpecialOfferCardInGameTab"));
        EXPECT_TRUE(app.Shows(noughts));
    }
    HubReports();
    EXPECT_EQ(app.Count("ProbeRow"), 7);
    EXPECT_TRUE(app.Shows("SpecialOfferCardInGameTab"));
}
