/*
 * Follows a quick match from the request to the hub to the wait in a room, and the cases that go
 * another way: a refusal, a lost request or a running tutorial. Replies are set up before
 * StartProRoom, which starts the match and advances the clock far enough for the answer to be
 * handled.
 */
#include "LobbyFixture.h"
#include "lobby/game/GameController.h"
#include "lobby/matchmaking/MatchmakingManager.h"
#include "shell/windows/UI_LoadingPanel.h"

using namespace nimbo;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

struct QuickMatching : LobbyFixture {
    QuickMatching() { standIn.rooms.sendsBots = false; }

    void StartProRoom()
    {
        Lobby().StartNewGame(GameController::GetGameDataByGameId(3), GameController::GetRoomTypeById(3, 1), false,
                             MatchMakingSource::League, 8, true);
        engine.Advance(0.5s);
    }

    static bool IsBusy() { return UI_Manager::Instance->loadingPanel->IsActiveSelf(); }
};

} // namespace

TEST_F(QuickMatching, AsksTheHubForARoomAndWaitsInIt)
{
    OpenLobby();
    hub.Answer<FindMatchReq>(FindMatchRes{.RoomID = 41, .GameID = 3, .Capacity = 2, .MatchmakingRemainTime = 30});
    StartProRoom();

    const FindMatchReq asked = hub.Received<FindMatchReq>().at(0);
    EXPECT_EQ(std::tuple(asked.GameID, asked.RoomTypeID, asked.Source, asked.SourceID, asked.TeamGame),
              std::tuple(3, 1, MatchMakingSource::League, 8, true));
    EXPECT_TRUE(MatchmakingManager::instance->IsMatchmaking(41));
    EXPECT_EQ(Lobby().currentRoomInfo->RoomTypeID, 1);
    EXPECT_THAT(app.Analytics().events, Contains("GameRequested:Normal:FourInARow:1"));
    EXPECT_FALSE(IsBusy());
}

TEST_F(QuickMatching, ARefusalOrALostRequestStartsNothingAndFreesTheScreen)
{
    // A null reply and a missing VIP account start nothing and show no toast; of the three, only a
    // lack of tickets is told to the player.
    const std::pair<Union<Message>, QString> refusals[] = {
        {nullptr, ""},
        {FindMatchRes{.Error = AddToRoomError::VipAccountNeeded}, ""},
        {FindMatchRes{.Error = AddToRoomError::NotEnoughTicket}, "Cannot_Enter_Game"},
    };
    OpenLobby();
    for (const auto& [reply, toast] : refusals) {
        hub.Answer<FindMatchReq>(reply);
        StartProRoom();
        EXPECT_EQ(Toast(), toast.isEmpty() ? toast : Texts::Get(toast));
        EXPECT_FALSE(IsBusy());
    }

    // With the reply held back the loading panel stays up, and it is the new connection that has
    // to take it down.
    hub.Hold<FindMatchReq>();
    StartProRoom();
    EXPECT_TRUE(IsBusy());
    Reconnect();
    engine.Advance(1s);
    EXPECT_FALSE(IsBusy());
    EXPECT_FALSE(shell::gameScreen->IsGameOpen());
}

TEST_F(QuickMatching, TheFirstTutorialPlaysInARoomOfItsOwnOnceThePageHasLoaded)
{
    standIn.configs.TutorialType = TutorialTypeItem::Default;
    OpenLobby();
    shell::tutorial.Connect(&tutorial);
    app.Tap(four + "/playBtn");
    engine.Advance(1s);
    EXPECT_FALSE(shell::gameScreen->IsGameOpen());

    // The tap alone opens nothing; the game opens once its page has loaded.
    app.Browser().Latest().LoadGame();
    ASSERT_TRUE(engine.AdvanceUntil([] { return shell::gameScreen->IsGameOpen(); }));
    EXPECT_TRUE(MatchmakingManager::instance->IsMatchmaking(999999));
    EXPECT_EQ(Lobby().currentGameConfig->ID, 3);
    // The room is made without asking the hub, under the fixed id 999999, and its GameID is 2
    // although the game being played is 3.
    EXPECT_EQ(Lobby().currentRoomInfo->GameID, 2);
    EXPECT_TRUE(hub.Received<FindMatchReq>().empty());
}

TEST_F(QuickMatching, TheTutorialOverAllGamesIsTheSourceWhoeverAsks)
{
    standIn.configs.TutorialType = TutorialTypeItem::AllGameAvailable;
    OpenLobby();
    shell::tutorial.Connect(&tutorial);
    const auto& modes = ProbeWindow::For(WindowType::ModeSelection).openings;
    // The caller names a league as the source, but the window must be given the tutorial.
    shell::lobbyLinks->OnAvailableGameClicked(GameController::GetGameDataByGameId(3), MatchMakingSource::League, 8);
    ASSERT_EQ(modes.size(), 1);
    EXPECT_EQ(modes[0].Get<MatchMakingSource>(2), MatchMakingSource::Tutorial);

    StartProRoom();
    EXPECT_THAT(app.Analytics().events, IsSupersetOf({"Tut_type2:GameSelect:FourInARow",
                                                      "Tut_type2:GameStart:FourInARow", "Tut_type2:GameLoads"}));
}
