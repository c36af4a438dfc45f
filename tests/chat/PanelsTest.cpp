/*
 * Checks how ChatManager makes, keeps and removes the chat panels as lists of friends and groups
 * arrive. A panel is found by its channel, so a list that comes again must reuse what is there. A
 * group list also removes the panels of private groups it no longer names. Each panel carries the
 * request with which it joins its channel, and the tests compare that request to see that zone,
 * kind and ids are right.
 */
#include "appdriver/ChatFixture.h"
#include "chat/window/ChatUiManager.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace {

struct Panels : ChatFixture {
    void SetUp() override { EnterMainScene(); }

    // Gathers the fields that decide which channel is joined, so one comparison covers them all.
    // The panel must already have its join request.
    static std::tuple<int, chat::Zones, chat::GroupOrFriend, int, bool> Join(const ChatPanel& panel)
    {
        const chat::JoinToChannelReq& join = *panel.JoinToChannelReq;
        return {join.ID, join.Zone, join.GroupOrFriend, join.GroupOrFriendID, join.IsPublic};
    }
};

TEST_F(Panels, EachFriendGetsOneHiddenPanelHoweverOftenTheListComes)
{
    // The empty entry in the middle must be skipped without costing Reza his panel.
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara"), nullptr, Friend(2, 102, "Reza")});
    ChatPanel* sara = FriendPanel(1);
    ASSERT_TRUE(sara && FriendPanel(2));
    EXPECT_TRUE(Chat().friendsChatPanelsCreated);
    // The channel number comes from friendship 1, while the request names the friend by user ID,
    // 101. Mixing the two up would join the wrong chat.
    EXPECT_EQ(Join(*sara), std::tuple(1895332204, chat::Zones::Zone1, chat::GroupOrFriend::Friend, 101, false));
    EXPECT_EQ(std::tuple(sara->friendOrGroupName, sara->chatType, sara->BackWorks),
              std::tuple("Sara", ChatType::FRIEND, true));
    EXPECT_FALSE(sara->chatUiManager->IsActiveSelf());

    const nimbo::ShortUserInfo& card = *sara->JoinToChannelReq->UserInfo;
    const nimbo::LongerUserInfo& player = *NetworkManager::ActiveUser;
    EXPECT_EQ(std::tuple(card.ID, card.Nickname, card.Avatar), std::tuple(player.ID, player.Nickname, player.Avatar));
    EXPECT_TRUE(card.FirebaseToken.isNull()) << "the join's card is all that the chat server learns of the player";

    // The same friends in another order. The same pointer and a count of 2 show that panels were
    // neither rebuilt nor doubled.
    Chat().CreateChatPanelsForFriends({Friend(2, 102, "Reza"), Friend(1, 101, "Sara")});
    EXPECT_EQ(FriendPanel(1), sara);
    EXPECT_EQ(Chat().FindAll<ChatPanel>().size(), 2);
}

TEST_F(Panels, NoFriendsStillLetAWaitingNotificationGoOn)
{
    const int channel = ChatManager::GetFriendsChannelId(3);
    // Asked for before any list of friends has come, as when a notification is tapped early. It
    // has to wait, and makes no panel itself.
    Chat().OpenChatOfFriends(channel);
    EXPECT_TRUE(Chat().FindAll<ChatPanel>().empty());
    // An empty list is still an answer: it marks the panels as created and ends the wait, and no
    // window opens because there is no such friend.
    Chat().CreateChatPanelsForFriends(Records<nimbo::Friend>::Empty());
    engine.Settle();
    EXPECT_TRUE(Chat().friendsChatPanelsCreated);
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::ChatPanel));
}

TEST_F(Panels, AGroupLeftTakesItsPanelButPublicGroupsAndFriendsStay)
{
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
    Chat().CreateChatPanelsForGroups({Group(1, "Team"), Group(2, "Club")}, nullptr, false);
    const int publicChannel = ChatManager::GetPublicGroupChannelId(5);
    // This panel is opened directly and appears in no list. The later lists must therefore not
    // take it for a group the player has left.
    Chat().StartChatFromGroups(publicChannel, 5, "Everyone", 0, nullptr, true, "Everyone");
    ChatPanel* team = GroupPanel(1);
    ASSERT_TRUE(team && GroupPanel(2) && Chat().GetPanel(publicChannel));
    EXPECT_EQ(Join(*team), std::tuple(348645751, chat::Zones::Zone2, chat::GroupOrFriend::Group, 1, false));
    EXPECT_EQ(Join(*Chat().GetPanel(publicChannel)),
              std::tuple(publicChannel, chat::Zones::Zone2, chat::GroupOrFriend::Group, 5, true));

    Chat().CreateChatPanelsForGroups({Group(1, "Team")}, nullptr, false);
    EXPECT_EQ(GroupPanel(1), team);
    EXPECT_EQ(GroupPanel(2), nullptr);
    EXPECT_TRUE(Chat().GetPanel(publicChannel) && FriendPanel(1));

    // A default Records is null, not empty. It means that no list came, so it is logged and
    // removes nothing, whereas an empty list would remove the panels.
    Chat().CreateChatPanelsForGroups(Records<nimbo::LongGroupInfo>(), nullptr, false);
    EXPECT_TRUE(engine.Logged("groups == null"));
    EXPECT_EQ(GroupPanel(1), team);
}

TEST_F(Panels, ChannelZeroOpensNothing)
{
    // Zero is not a valid channel, so the player gets a message and no panel is made.
    Chat().StartChatFromGroups(0, 5, "Nobody", 0, nullptr, false, "Nobody");
    EXPECT_TRUE(ShowsToast("Chat_Error"));
    EXPECT_TRUE(Chat().FindAll<ChatPanel>().empty());
}

} // namespace
