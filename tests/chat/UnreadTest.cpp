#include "ChatFixture.h"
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

    void OpenAndClose()
    {
        Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
        engine.Settle();
        EXPECT_EQ(Chat().OpenedChatPanelChannelId, sara);
        Chat().ExitChatPanel(sara);
        engine.Settle();
        EXPECT_EQ(Chat().OpenedChatPanelChannelId, 0);
    }

    // As the chat server answers a bulk join: each channel with its last message.
    void AnswerJoinsWithLastMessage(const Union<chat::MessageInfo>& last)
    {
        chatServer.Override<chat::JoinToChannelsReq>([last](standin::Client&, const chat::JoinToChannelsReq& joins) {
            chat::JoinToChannelsRes res{.Res = Records<chat::JoinToChannelRes>::Empty()};
            for (const auto& join : joins.Req)
                res.Res.Edit().push_back(
                    chat::JoinToChannelRes{.ChannelID = join->ID, .LastMessageTime = last->Time, .LastMessage = last});
            return res;
        });
    }

    bool TabsShowIt()
    {
        return RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_Friends)
               && app.Shows("friendsTabBtn/redDot");
    }

    const int sara = ChatManager::GetFriendsChannelId(1);
};

TEST_F(Unread, AFriendsTextMarksTheRowAndTabsAlsoAfterARestartUntilTheChatIsOpened)
{
    EnterFriendsList();
    OpenAndClose();
    const auto text = TextFrom(101, "are you there?", 1);
    PushTo(sara, text);
    EXPECT_TRUE(rowDots.back()->IsDotActive());
    EXPECT_TRUE(TabsShowIt());
    EXPECT_EQ(Chat().GetLastMessageDateTime(ChatType::FRIEND, 1), text->Time.ToQDateTime());

    AnswerJoinsWithLastMessage(text);
    EXPECT_TRUE(EnterFriendsList().IsDotActive());
    EXPECT_TRUE(TabsShowIt());

    OpenAndClose();
    EXPECT_FALSE(rowDots.back()->IsDotActive());
    EXPECT_FALSE(TabsShowIt());
    EXPECT_FALSE(EnterFriendsList().IsDotActive());
    EXPECT_FALSE(TabsShowIt());
}

TEST_F(Unread, TheOpenChatStaysReadAndAPushedCopyOfOnesOwnTextMarksAClosedOne)
{
    RedDotItem& dot = EnterFriendsList();
    Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
    engine.Settle();
    PushTo(sara, TextFrom(101, "hello", 1));
    EXPECT_FALSE(dot.IsDotActive());
    EXPECT_EQ(FriendPanel(1)->messages.size(), 1) << "the open chat keeps what comes";

    Chat().ExitChatPanel(sara);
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
    ReconnectChat();
    engine.Settle();
    EXPECT_FALSE(dot.IsDotActive());
}

} // namespace
