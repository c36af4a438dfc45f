/*
 * Checks the game invitation bubble of a chat: its countdown, prices, level lock, and the join it
 * sends to the hub. Each test builds a ChatGameMessageItem directly through Bubble, without the
 * list that would normally hold it, and drives it by StartCountdown and JoinGame. Where a join has
 * to succeed, OpenedByRival first puts a real room on the hub through a second client. Results are
 * read from the bubble, from the requests the hub has received, and from the in-game panel. Time
 * moves only when a test advances or settles the engine, so requests and answers take effect
 * there.
 */
#include "appdriver/ChatFixture.h"
#include "chat/invitations/ChatGameMessageItem.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "standin/ScriptedClient.h"
#include "transport/session/NetworkManager.h"

using namespace nimbo;
using testing::Contains;

namespace {

// No test opens a room under this number, so a join for it has nothing to find on the hub.
constexpr int MissingRoom = 999;

struct Invitations : ChatWindowsFixture {
    // Hands out a reference into the quiz's configuration, so a test changes prices, levels or
    // timers in place. It reaches the first room type only, and the tests pair it with the
    // RoomTypeID 0 that Bubble and OpenedByRival use.
    GameConfigs::RoomType& QuizRoomType() { return GameOf(QuizId).RoomTypes.Edit().front().Edit(); }

    // A bubble in the list of `chat`, as the list makes one for a message of the hub's room.
    std::unique_ptr<ChatGameMessageItem> Bubble(ChatPanel* chat, int roomId, bool mine = false)
    {
        GameRoomInfo room{.RoomID = roomId, .Capacity = 2, .GameID = QuizId, .RoomTypeID = 0};
        chat::GameMessageInfo message;
        message.RoomInfo = room;
        // Made without a parent, so the returned pointer alone decides how long the bubble lives.
        // The countdown test relies on this to destroy one in mid-count.
        auto bubble = std::make_unique<ChatGameMessageItem>(nullptr);
        bubble->SetMessage(message, mine, chat->ChannelId, false, {}, {}, chat->chatType, chat->isGlobal, chat);
        return bubble;
    }

    // A room of the quiz that another player has opened from a chat.
    int OpenedByRival()
    {
        // The client stays in the fixture so that the room's owner remains connected for the whole
        // test. The name is built before the vector grows, which gives rival0, rival1 and so on,
        // with no two alike in one test.
        auto& rival = rivals.emplace_back(
            std::make_unique<standin::ScriptedClient>(standIn, QString("rival%1").arg(rivals.size())));
        // The room is opened as Friendly whichever chat it is joined from later. The mode of the
        // join comes from the bubble's chat, not from here.
        const auto created = rival->Ask<CreateRoomRes>(
            CreateRoomReq{.GameID = QuizId, .GameMode = GameMode::Friendly, .Capacity = 2, .RoomTypeID = 0});
        return created->Info->RoomID;
    }

    // A running total over the whole test, so later expectations include the joins of earlier
    // steps.
    int Joins() const { return static_cast<int>(hub.Received<JoinToOpenRoomReq>().size()); }

    std::vector<std::unique_ptr<standin::ScriptedClient>> rivals;
};

} // namespace

TEST_F(Invitations, SomebodyElsesCountsDownToItsWithdrawal)
{
    // The countdown runs for the start timer less the withdrawal time: 100 - 10 = 90 seconds,
    // shown as 01:30.
    QuizRoomType().Friendly.Edit().GameStartTimer = 100;
    standIn.configs.DestroyGameMessageWaitTime = 10;
    ChatPanel* chat = OpenChat(ChatType::GROUP);
    auto theirs = Bubble(chat, 5);
    auto mine = Bubble(chat, 6, true);
    theirs->StartCountdown();
    mine->StartCountdown();

    // The player's own invitation has no countdown, even after StartCountdown was called on it.
    EXPECT_FALSE(mine->ShowsCountdown());
    ASSERT_TRUE(theirs->ShowsCountdown());
    EXPECT_EQ(theirs->CountdownText(), "01:30");
    engine.Advance(1s);
    EXPECT_EQ(theirs->CountdownText(), "01:29");
    // Together with the first second this makes 90, the exact end. The five seconds after it show
    // that the text stops at zero and does not go negative.
    engine.Advance(89s);
    EXPECT_EQ(theirs->CountdownText(), "00:00");
    engine.Advance(5s);
    EXPECT_EQ(theirs->CountdownText(), "00:00");

    // A bubble may be destroyed while it is counting. The time advanced after the reset would run
    // any tick that had outlived it.
    auto gone = Bubble(chat, 7);
    gone->StartCountdown();
    engine.Advance(2s);
    gone.reset();
    engine.Advance(2s);
}

TEST_F(Invitations, ShowTheChatsModeOfTheirRoomType)
{
    auto& room = QuizRoomType();
    // Each mode gets only one of the two prices, Friendly a fee and Normal a reward, so a bubble
    // that reads the wrong mode fails on both.
    room.Friendly.Edit().EnteranceFee = CostInfo{{.Coin = 30}};
    room.Friendly.Edit().Reward = RewardInfo{};
    room.Normal.Edit().EnteranceFee = CostInfo{};
    room.Normal.Edit().Reward = RewardInfo{{.Coin = 70}};

    // A chat that is not global reads the Friendly prices: fee 30 shown, reward hidden and 0. A
    // global one reads Normal: fee hidden and 0, reward 70 shown.
    const struct {
        bool isGlobal;
        bool showsFee;
        int fee;
        bool showsReward;
        int reward;
    } chats[] = {
        {false, true, 30, false, 0},
        {true, false, 0, true, 70},
    };
    for (const auto& row : chats) {
        auto bubble = Bubble(OpenChat(ChatType::GROUP, row.isGlobal), 5);
        EXPECT_EQ(bubble->Title(), UI_Manager::LocalisedString(GameOf(QuizId).LocalisedName));
        EXPECT_EQ(bubble->ShowsFee(), row.showsFee) << row.isGlobal;
        EXPECT_EQ(bubble->FeeCoins(), row.fee) << row.isGlobal;
        EXPECT_EQ(bubble->ShowsReward(), row.showsReward) << row.isGlobal;
        EXPECT_EQ(bubble->RewardCoins(), row.reward) << row.isGlobal;
    }
}

TEST_F(Invitations, AboveThePlayersLevelALockTakesThePlaceOfJoining)
{
    // Level 4 against a needed 5 locks the bubble. The rival's room must really exist, because the
    // end of the test joins it; room 6 is never asked for.
    QuizRoomType().LevelNeeded = 5;
    Player().CurrentXpLevel.Edit().Level = 4;
    ChatPanel* chat = OpenChat(ChatType::GROUP);
    auto theirs = Bubble(chat, OpenedByRival());
    auto mine = Bubble(chat, 6, true);

    EXPECT_TRUE(theirs->Locked());
    EXPECT_EQ(theirs->NeededLevel(), 5);
    EXPECT_FALSE(theirs->Joinable());
    EXPECT_FALSE(mine->Locked());
    EXPECT_FALSE(mine->Joinable());
    // JoinGame is called in spite of the lock, so the bubble itself has to refuse and not merely
    // hide its button.
    theirs->JoinGame();
    mine->JoinGame();
    engine.Settle();
    EXPECT_EQ(Joins(), 0);

    // The same bubble is asked again without a new SetMessage, so it must look up the level at
    // that moment. A level equal to the needed one is enough.
    NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit().Level = 5;
    EXPECT_TRUE(theirs->Joinable());
    theirs->JoinGame();
    engine.Settle();
    EXPECT_EQ(Joins(), 1);
}

TEST_F(Invitations, JoiningRunsTheGameByTheChatsMode)
{
    const struct {
        bool isGlobal;
        GameMode mode;
        QString event;
    } chats[] = {
        {false, GameMode::Friendly, "GameRequested:Friendly:Zelkor:0"},
        {true, GameMode::Normal, "GameRequested:Normal:Zelkor"},
    };
    for (const auto& row : chats) {
        const int roomId = OpenedByRival();
        // The bubble is a temporary and is gone at the end of this statement, before the engine
        // advances. The game must therefore open without the bubble that asked for it.
        Bubble(OpenChat(ChatType::GROUP, row.isGlobal), roomId)->JoinGame();
        ASSERT_TRUE(engine.AdvanceUntil([this] { return IsGameOpen(); }, 2s)) << row.isGlobal;

        const auto join = hub.Received<JoinToOpenRoomReq>().back();
        EXPECT_EQ(join.RoomID, roomId);
        EXPECT_EQ(join.GameMode, row.mode);
        // The event depends on the mode too: Friendly ends in an extra field, here 0, which Normal
        // lacks. The last match is taken because the list keeps the events of earlier rows.
        EXPECT_EQ(app.Analytics().events.filter("GameRequested:").last(), row.event);
        EXPECT_EQ(UI_GamePanel::instance->currentRoomInfo->RoomID, roomId);
        // Without closing the game here, the next row's wait for an open game would be satisfied
        // at once by this one.
        UI_InGamePanel::Instance->CloseGame(false, GameMessageRemovalReason::Closed);
        engine.Advance(1s);
    }
}

TEST_F(Invitations, OneJoinAtATimeUntilTheHubAnswersOrTheConnectionGoes)
{
    ChatPanel* chat = OpenChat(ChatType::GROUP);
    auto bubble = Bubble(chat, OpenedByRival());

    // A null answer ends the request without opening a game, so the same bubble can be used for
    // the next join.
    hub.AnswerNull<JoinToOpenRoomReq>();
    bubble->JoinGame();
    // The second call comes before the hub has answered and must send nothing. Once the answer is
    // in, the bubble is free again and the next call brings the total to 2.
    bubble->JoinGame();
    engine.Settle();
    EXPECT_EQ(Joins(), 1);
    bubble->JoinGame();
    engine.Settle();
    EXPECT_EQ(Joins(), 2);

    // This join, the third, gets no answer. Losing the connection has to free the bubble instead,
    // so that the fourth join can go out.
    hub.Hold<JoinToOpenRoomReq>();
    bubble->JoinGame();
    engine.Settle();
    Reconnect();
    hub.Restore<JoinToOpenRoomReq>();
    // The hub is back to answering, and null keeps the last join from opening a game.
    hub.AnswerNull<JoinToOpenRoomReq>();
    bubble->JoinGame();
    engine.Settle();
    EXPECT_EQ(Joins(), 4);
    EXPECT_FALSE(IsGameOpen());
}

TEST_F(Invitations, ARoomThatCannotBeJoinedTakesItsInvitationAwayForGood)
{
    ChatPanel* chat = OpenChat(ChatType::FRIEND);
    Bubble(chat, MissingRoom)->JoinGame();
    engine.Settle();

    EXPECT_EQ(Joins(), 1);
    // The removal is remembered by channel and room, apart from the bubble, which was a temporary
    // and no longer exists here.
    EXPECT_TRUE(ChatManager::instance->IsGameMessageRemoved(chat->ChannelId, MissingRoom));
    EXPECT_THAT(UI_InGamePanel::Instance->closedRoomIDs, Contains(MissingRoom));
    EXPECT_TRUE(ShowsToast(""));
    EXPECT_FALSE(IsGameOpen());
}
