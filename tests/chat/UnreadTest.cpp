/*
 * Checks when the red dot on a friend's row appears and goes. The fixture builds the friend's
 * panel and row, then pushes messages to the channel as the chat server would. Whether the chat is
 * open decides if a message is stored in the panel or only marks the row.
 */
#include "appdriver/ChatFixture.h"
#include "transport/session/NetworkManager.h"

namespace {

struct Unread : ChatFixture {
    // What the people screens do as the friends list comes: the panels, and the rows with their dots.
    RedDotItem& EnterFriendsList()
    {
        EnterChat();
        Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
        RedDotItem& dot = RowDot(ChatType::FRIEND, sara);
        engine.Settle();
        return dot;
    }

    void PushTo(int channel, const Union<chat::MessageInfo>& info)
    {
        chatServer.Push(chat::NewMessageRes{.ChannelID = channel, .Info = info});
        engine.Settle();
    }

    // The channel follows from the friendship's id, 1, and not from Sara's user id, 101.
    const int sara = ChatManager::GetFriendsChannelId(1);
};

TEST_F(Unread, TheOpenChatStaysReadAndAPushedCopyOfOnesOwnTextMarksAClosedOne)
{
    RedDotItem& dot = EnterFriendsList();
    Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
    engine.Settle();
    PushTo(sara, TextFrom(101, "hello", 1));
    EXPECT_FALSE(dot.IsDotActive());
    EXPECT_EQ(FriendPanel(1)->messages.size(), 1) << "the open chat keeps what comes";

    Chat().ExitChatPanel(sara);
    // Even the player's own id as sender sets the dot here, because the chat is closed.
    PushTo(sara, TextFrom(NetworkManager::ActiveUser->ID, "mine", 2));
    EXPECT_TRUE(dot.IsDotActive());
    EXPECT_EQ(FriendPanel(1)->messages.size(), 1) << "a closed chat reads its history when it opens";
}

TEST_F(Unread, AJoinWithoutALastMessageTakesTheDotAway)
{
    RedDotItem& dot = EnterFriendsList();
    PushTo(sara, TextFrom(101, "hi", 1));
    PushTo(sara, TextFrom(101, "hi again", 2));
    ASSERT_TRUE(dot.IsDotActive());
    // Joining again brings no last message, so the two texts pushed before no longer count as
    // unread.
    ReconnectChat();
    engine.Settle();
    EXPECT_FALSE(dot.IsDotActive());
}

} // namespace
