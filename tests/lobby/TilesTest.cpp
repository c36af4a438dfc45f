/*
 * Checks what a game's tile shows and where a tap on it leads, with the catalogue, player counts
 * and events set before the lobby opens. A later change of settings is followed by Reconnect, and
 * new counts by LeaveAndComeBack, before the tiles are read again.
 */
#include "LobbyFixture.h"
#include "messages/hub/Leagues.h"

using namespace nimbo;
using testing::Contains;
using Tiles = LobbyFixture;

TEST_F(Tiles, ShowTheGamesOnOfferInTheCataloguesOrder)
{
    // The game at index 1 drops out without its banner, the one at index 2 joins, and the null
    // entry is passed over, which leaves two tiles.
    Game(1).IsBanner = false;
    Game(2).IsActive = true;
    standIn.configs.Games.Edit().push_back(nullptr);
    OpenLobby();

    ASSERT_EQ(app.Count("gameTitle"), 2);
    EXPECT_EQ(app.TextOf("gameTitle[0]"), "دوز");
    EXPECT_EQ(app.TextOf("gameTitle[1]"), "پنج‌تایی");
    EXPECT_EQ(app.TextOf(five + "/prize"), Texts::Get("Lobby_Prize", {50}));
    EXPECT_TRUE(app.Property(five + "/gameImage", "ready").toBool());
    EXPECT_FALSE(app.Shows(five + "/tutorBtn"));

    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    EXPECT_EQ(app.TextOf("gameTitle[1]"), "Five in a Row");
}

TEST_F(Tiles, AnEmptyCatalogueSaysSo)
{
    standIn.configs.Games = {};
    OpenLobby();
    EXPECT_TRUE(app.ShowsText(Texts::Get("Lobby_No_Games")));
}

TEST_F(Tiles, CountPlayersOrRoomsAndHideANought)
{
    // Game 99 has no tile and the second entry is null; both are skipped, and the counts of games
    // 2 and 3 still arrive.
    hub.Answer<GameLobbyStatusReq>(GameLobbyStatusRes{.Games = {GameStatus{.ID = 99, .Players = 1}, nullptr,
                                                                GameStatus{.ID = 2, .Rooms = 7, .Players = 1200},
                                                                GameStatus{.ID = 3, .Rooms = 0, .Players = 5}}});
    OpenLobby();
    EXPECT_EQ(app.TextOf(noughts + "/onlinePlayersUI"), Texts::Get("Lobby_Online", {1200}));
    EXPECT_EQ(app.TextOf(four + "/onlinePlayersUI"), Texts::Get("Lobby_Online", {5}));

    standIn.configs.GameStatusDisplayItem = GameRoomStatusItem::Room;
    Reconnect();
    LeaveAndComeBack();
    EXPECT_EQ(app.TextOf(noughts + "/onlinePlayersUI"), Texts::Get("Lobby_Online", {7}));
    EXPECT_FALSE(app.Shows(four + "/onlinePlayersUI"));

    // A null reply leaves the last count standing.
    hub.AnswerNull<GameLobbyStatusReq>();
    LeaveAndComeBack();
    EXPECT_TRUE(app.Shows(noughts + "/onlinePlayersUI"));
}

TEST_F(Tiles, PromiseAVipTheBonusOnlyWhereCoinsAreWonAndNoCashIs)
{
    // Index 2 is the five-in-a-row game, while GameID 2 below is noughts. Five wins no coins once
    // its reward is gone, and game 3 has a running cash league. League 2 has not begun yet, so
    // noughts gets no cash tag and is the one tile with a VIP badge.
    Game(2).IsActive = true;
    Game(2).RoomTypes.Edit().at(0).Edit().Normal.Edit().Reward = nullptr;
    hub.Answer<GetPlayerRankInEventsReq>(GetPlayerRankInEventsRes{
        .Leagues = {LeagueInfo{.ID = 1, .GameID = 3, .HasCashPrize = true},
                    LeagueInfo{.ID = 2, .GameID = 2, .HasCashPrize = true, .RemainingTimeToActive = 1}}});
    OpenLobby();
    EXPECT_FALSE(app.Shows("vipBonusBadge"));

    Player().Resource.Edit().VIPAccountDuration = 3600;
    OpenLobby();
    EXPECT_EQ(app.Count("vipBonusBadge"), 1);
    EXPECT_EQ(app.TextOf(noughts + "/vipBonusBadge"), Texts::Get("Lobby_Vip_Bonus", {10}));
    EXPECT_EQ(app.Count("cashPrizeTag"), 1);
    EXPECT_TRUE(app.Shows(four + "/cashPrizeTag"));
}

TEST_F(Tiles, LeadToTheModesAfterTheFirstSecondOrToFriendsWithoutAQuickMatch)
{
    // With its normal match switched off, this tile leads to the friends window instead of the
    // modes.
    Game(1).RoomTypes.Edit().at(0).Edit().Normal.Edit().IsActive = false;
    hub.Answer<GameLobbyStatusReq>(GameLobbyStatusRes{.Games = {GameStatus{.ID = 2, .Players = 12}}});
    EnterMainScene();
    const auto& modes = ProbeWindow::For(WindowType::ModeSelection).openings;
    const auto& friends = ProbeWindow::For(WindowType::Friends).openings;

    engine.Advance(0.5s);
    // Half a second after entering, the tap is still ignored; the next one comes at 1.2 seconds
    // and counts.
    app.Tap(noughts + "/playBtn");
    EXPECT_TRUE(modes.empty());

    engine.Advance(0.7s);
    app.Tap(noughts + "/gameImage");
    ASSERT_EQ(modes.size(), 1);
    EXPECT_EQ(modes[0].Get<int>(0), 12);
    EXPECT_EQ(modes[0].Get<Record<GameConfigs::GameConfig>>(1)->ID, 2);
    EXPECT_EQ(modes[0].Find<MatchMakingSource>(2), MatchMakingSource::QuickMatch);

    app.Tap(four + "/playBtn");
    EXPECT_EQ(modes.size(), 1);
    EXPECT_EQ(friends.size(), 1);
}

TEST_F(Tiles, OpenTheGamesGuide)
{
    OpenLobby();
    const auto& pages = ProbeWindow::For(WindowType::PublicWebViewPanel).openings;
    app.Tap(four + "/tutorBtn");

    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].Get<QString>(0), standIn.configs.AssetManager->BaseURL + "/FourInARow/guide.html");
    EXPECT_THAT(app.Analytics().events, Contains("Click:Game:HowToPlay:FourInARow"));
}
