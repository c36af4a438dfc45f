/*
 * Checks how game invitations leave a chat, both by a direct call and by a timer. The fixture sets
 * the two waits that decide an invitation's lifetime, enters the main scene and gives one friend a
 * chat panel. The tests then withdraw invitations or move the test clock, and read the outcome
 * from the panel's messages, from the removal record asked by channel and room, and from the
 * closed rooms of the in-game panel.
 */
#include "appdriver/ChatFixture.h"
#include "lobby/game/UI_InGamePanel.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"

using testing::Contains;
using testing::Not;

namespace {

constexpr int GameId = 2;

struct Withdrawal : ChatFixture {
    void SetUp() override
    {
        auto& mode = standIn.configs.Games.Edit()[0].Edit().RoomTypes.Edit()[0].Edit().Friendly.Edit();
        // With the wait below, an invitation lasts 100 - 10 = 90 seconds.
        mode.GameStartTimer = 100;
        standIn.configs.DestroyGameMessageWaitTime = 10;
        EnterMainScene();
        Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
    }

    static Union<chat::MessageInfo> Invitation(int roomId)
    {
        nimbo::GameRoomInfo room;
        room.RoomID = roomId;
        room.GameID = GameId;
        chat::GameMessageInfo message;
        message.RoomInfo = std::move(room);
        return message;
    }

    static int Invitations(const ChatPanel& panel)
    {
        // A message of another kind gives null from As and is not counted.
        return int(std::ranges::count_if(panel.messages, [](const auto& message) {
            return message.template As<chat::GameMessageInfo>() != nullptr;
        }));
    }

    static QList<int> ClosedRooms() { return UI_InGamePanel::Instance->closedRoomIDs; }

    const int channel = ChatManager::GetFriendsChannelId(1);
};

TEST_F(Withdrawal, IsRememberedForTheRunAndDropsTheInvitationFromItsChat)
{
    ChatPanel& panel = *FriendPanel(1);
    panel.AddMessage(Invitation(7));
    panel.AddMessage(Invitation(8));

    Chat().RemoveGameMessage(channel, 7);
    EXPECT_TRUE(Chat().IsGameMessageRemoved(channel, 7));
    EXPECT_FALSE(Chat().IsGameMessageRemoved(channel, 8));
    EXPECT_EQ(Invitations(panel), 1);

    // Room 7 is already recorded as removed, but its invitation comes in again. The count goes
    // from 1 to 2 and must fall back to 1, leaving only room 8.
    panel.AddMessage(Invitation(7));
    Chat().RemoveGameMessage(channel, 7);
    EXPECT_TRUE(engine.Logged("GameMessage Exists in removedGameMessages"));
    EXPECT_EQ(Invitations(panel), 1) << "dropped again";

    const int elsewhere = ChatManager::GetGroupChannelId(9);
    Chat().RemoveGameMessage(elsewhere, 7);
    EXPECT_TRUE(Chat().IsGameMessageRemoved(elsewhere, 7)) << "a chat without a panel remembers it too";

    Chat().RemoveGameMessage(-1, 9);
    EXPECT_FALSE(Chat().IsGameMessageRemoved(-1, 9)) << "a game that no chat started";
}

TEST_F(Withdrawal, AnInvitationOnShowGoesByItsGamesFriendlyTimerLessTheWait)
{
    bool countingDown = false;
    Chat().RemoveGameMessageAfterSomeTime(
        channel, 7, [&] { countingDown = true; }, GameId);
    EXPECT_TRUE(countingDown);
    EXPECT_EQ(ChatManager::InvitationLifetime(GameId), 90);

    // One second short of the 90, so nothing may have happened yet; the next 1.1 seconds reach
    // 90.1, just past the end.
    engine.Advance(89s);
    EXPECT_FALSE(Chat().IsGameMessageRemoved(channel, 7));
    EXPECT_THAT(ClosedRooms(), Not(Contains(7)));
    engine.Advance(1.1s);
    EXPECT_TRUE(Chat().IsGameMessageRemoved(channel, 7));
    EXPECT_THAT(ClosedRooms(), Contains(7));
}

TEST_F(Withdrawal, ATimerNoLongerThanTheWaitEndsAtOnceAndAnUnknownGameNever)
{
    // Now 100 - 100 leaves no time at all, so room 7 goes within the first 0.1 seconds. Game 999
    // has no lifetime, so room 8 must outlast even a wait of 200 seconds.
    standIn.configs.DestroyGameMessageWaitTime = 100;
    EnterMainScene();

    Chat().RemoveGameMessageAfterSomeTime(channel, 7, {}, GameId);
    Chat().RemoveGameMessageAfterSomeTime(channel, 8, {}, 999);
    engine.Advance(0.1s);
    EXPECT_TRUE(Chat().IsGameMessageRemoved(channel, 7));

    engine.Advance(200s);
    EXPECT_FALSE(Chat().IsGameMessageRemoved(channel, 8));
    EXPECT_EQ(ChatManager::InvitationLifetime(999), std::nullopt);
}

} // namespace
