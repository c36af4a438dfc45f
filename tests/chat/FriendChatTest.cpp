/*
 * Follows a friend chat from the friends list to the open window, with a second client, sara, at
 * the other end of the channel. Creating the panels joins the channel, opening the chat loads its
 * history, and from then on texts travel both ways. Further tests cover histories that fail to
 * load, typing in the real input field, day headings, red dots that outlast a restart, and the
 * banner for an invitation. Most steps end in engine.Settle(), because requests and answers are
 * handled there and not in the call itself.
 */
#include "appdriver/ChatFixture.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using testing::ElementsAre;

namespace {

struct FriendChat : FriendOnChatFixture {
    // Keeps the order of panel.messages and leaves out whatever is not a text.
    static QStringList Texts(const ChatPanel& panel)
    {
        QStringList texts;
        for (const auto& message : panel.messages) {
            if (const auto* text = message.As<chat::TextMessageInfo>())
                texts << text->Content;
        }
        return texts;
    }
};

TEST_F(FriendChat, JoinsWithTheFriendsListLoadsItsHistoryWhenOpenedAndCarriesTextsBothWays)
{
    // Stored on the server before the panel exists, so it can reach the panel only through the
    // history. At counts in minutes from now.
    standIn.channels.PutText(Channel, friendsCard, "earlier", At(-5));
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
    engine.Settle();
    // The friends list joins its channels with one bulk request, here holding a single entry for
    // the one friend.
    const auto bulk = chatServer.Received<chat::JoinToChannelsReq>();
    ASSERT_EQ(bulk.size(), 1);
    ASSERT_EQ(bulk[0].Req.size(), 1);
    const chat::JoinToChannelReq& join = *bulk[0].Req.At(0);
    EXPECT_EQ(std::tuple(join.ID, join.Zone, join.GroupOrFriend),
              std::tuple(Channel, chat::Zones::Zone1, chat::GroupOrFriend::Friend));

    // Clears the record, so that the counts below cover only what opening the chat and writing in
    // it cause.
    chatServer.ForgetReceived();
    Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
    engine.Settle();
    ChatPanel& panel = *FriendPanel(1);
    EXPECT_EQ(chatServer.Received<chat::GetChannelHistoryReq>().size(), 1);
    EXPECT_THAT(Texts(panel), ElementsAre("earlier"));

    int shownId = 0;
    // shownId stays 0 unless the chat reports an id for the sent text, which the check below
    // relies on.
    Chat().myLastTextMessageitem = [&shownId](int id) {
        shownId = id;
        return true;
    };
    Chat().SendNewTextChat(&panel, "hi☒");
    engine.Settle();
    EXPECT_EQ(chatServer.Received<chat::SendMessageReq>().size(), 1);
    EXPECT_NE(shownId, 0);
    EXPECT_EQ(app.Audio().heard.count("send-message"), 1);
    EXPECT_THAT(sara.Texts(Channel), ElementsAre("hi☒"));

    sara.SendText(Channel, "hey");
    engine.Settle();
    // The player's own "hi☒" is not in panel.messages, although it was sent: the list holds the
    // history and what the friend wrote.
    EXPECT_THAT(Texts(panel), ElementsAre("earlier", "hey"));
    const auto* last = panel.LastMessage.As<chat::TextMessageInfo>();
    ASSERT_TRUE(last);
    EXPECT_EQ(std::tuple(last->Content, last->User->ID), std::tuple("hey", 101));
}

TEST_F(FriendChat, AHistoryThatCannotComeEndsTheLoadingDots)
{
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
    engine.Settle();
    // Three ways for a history to fail: no answer object at all, an answer whose History is left
    // unset, and a refusal thrown by the server's handler.
    const std::function<void()> failures[]{
        [this] { chatServer.AnswerNull<chat::GetChannelHistoryReq>(); },
        [this] { chatServer.Answer<chat::GetChannelHistoryReq>(chat::GetChannelHistoryRes{}); },
        [this] {
            chatServer.Override<chat::GetChannelHistoryReq>(
                [](standin::Client&, const chat::GetChannelHistoryReq&) -> chat::GetChannelHistoryRes {
                    throw standin::Refusal("no such channel");
                });
        },
    };
    for (const auto& fail : failures) {
        fail();
        Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
        engine.Settle();
        ChatUiManager& window = *FriendPanel(1)->chatUiManager;
        EXPECT_TRUE(window.IsOpen);
        EXPECT_FALSE(window.IsLoading());
        // Closed after each case, so that the next one opens the window anew and starts its own
        // loading.
        window.Close();
        engine.Settle();
    }
}

TEST_F(FriendChat, WhatThePlayerTypesShowsAtOnceAndReachesTheFriendOnce)
{
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
    engine.Settle();
    Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
    engine.Settle();
    EXPECT_EQ(app.Property("chatInputField", "placeholderText").toString(), Texts::Get("Chat_Placeholder"));

    // The emoji turns into a box in the field itself, before anything is sent, so the player sees
    // the text that will go out.
    app.Type("chatInputField", "hi😀");
    EXPECT_EQ(app.Property("chatInputField", "text").toString(), "hi☒");
    app.PressKey(Qt::Key_Return);
    // Checked before the engine settles: the bubble must not wait for the server, and the field is
    // already empty for the next text.
    EXPECT_TRUE(app.ShowsText("hi☒"));
    EXPECT_EQ(app.Property("chatInputField", "text").toString(), "");
    engine.Settle();
    EXPECT_EQ(chatServer.Received<chat::SendMessageReq>().size(), 1);
    EXPECT_EQ(app.Audio().heard.count("send-message"), 1);
    EXPECT_THAT(sara.Texts(Channel), ElementsAre("hi☒"));
}

TEST_F(FriendChat, AJoinAndAHistoryInTheSameFrameShowEachTextOnceUnderItsDay)
{
    // In minutes, the unit that At takes, so At(-Day) is this time yesterday.
    constexpr int Day = 24 * 60;
    standIn.channels.PutText(Channel, friendsCard, "two days back", At(-2 * Day));
    standIn.channels.PutText(Channel, friendsCard, "yesterday's words", At(-Day));
    standIn.channels.PutText(Channel, friendsCard, "and more of them", At(-Day + 1));
    standIn.channels.PutText(Channel, friendsCard, "today's words", At(-1));
    chatServer.ForgetReceived();
    // No friends list was created first, so opening the chat has to send both the join and the
    // history request. The two answers then arrive together, which could show texts twice.
    Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", friendsCard);
    engine.Settle();
    engine.Advance(0.1s);

    EXPECT_EQ(chatServer.Received<chat::JoinToChannelReq>().size(), 1);
    EXPECT_EQ(chatServer.Received<chat::GetChannelHistoryReq>().size(), 1);
    // Builds the heading row that Rows gives for a date. The moment is moved to the clock's zone
    // first, because the day it falls on depends on the zone.
    const auto day = [this](int minutes) {
        return "-- " + ChatDateHolder::SetDate(At(minutes).toTimeZone(Clock::Instance->Zone()));
    };
    // Four texts but three headings: the two from yesterday share one.
    EXPECT_THAT(Rows(*FriendPanel(1)->chatUiManager),
                ElementsAre(day(-2 * Day), "two days back", day(-Day), "yesterday's words", "and more of them", day(-1),
                            "today's words"));
    // Counts on the screen itself, since the rows could be right while a text is drawn twice.
    for (const QString text : {"two days back", "yesterday's words", "and more of them", "today's words"})
        EXPECT_EQ(app.Texts().count(text), 1) << qPrintable(text);
}

TEST_F(FriendChat, AnUnreadTextMarksTheRowAndTabsAlsoAfterARestartUntilTheChatIsOpened)
{
    // The row's dot is created before the engine settles, so it is already there when the join's
    // answer arrives.
    const auto enterFriendsList = [this]() -> RedDotItem& {
        Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
        RedDotItem& dot = RowDot(ChatType::FRIEND, Channel);
        engine.Settle();
        return dot;
    };
    const auto openAndClose = [this] {
        Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
        engine.Settle();
        Chat().ExitChatPanel(Channel);
        engine.Settle();
    };
    // Asks both the manager and the screen, as the state could be right without the tab drawing
    // its dot.
    const auto tabsShowIt = [this] {
        return RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_Friends)
               && app.Shows("friendsTabBtn/redDot");
    };

    // Opening and closing the chat first means that the text comes after the player's last visit
    // and while the chat is off screen, which makes it unread.
    enterFriendsList();
    openAndClose();
    sara.SendText(Channel, "are you there?");
    engine.Settle();
    EXPECT_TRUE(rowDots.back()->IsDotActive());
    EXPECT_TRUE(tabsShowIt());

    // Enters the chat again and rebuilds the window and the list, so a dot that is still lit must
    // come from state that outlives them. The new row adds a dot, and rowDots.back() then refers
    // to that one.
    const auto restart = [&]() -> RedDotItem& {
        EnterChat();
        ProbeWindow::For(WindowType::Friends);
        return enterFriendsList();
    };
    EXPECT_TRUE(restart().IsDotActive());
    EXPECT_TRUE(tabsShowIt());

    openAndClose();
    EXPECT_FALSE(rowDots.back()->IsDotActive());
    EXPECT_FALSE(tabsShowIt());
    // The restart after reading shows that the read state is kept too, not just the unread one.
    EXPECT_FALSE(restart().IsDotActive());
    EXPECT_FALSE(tabsShowIt());
}

} // namespace

namespace {

// The friends list as the people screens hold it.
struct FriendsList : QObject, chatports::Friends {
    // Knows one person: the id in card maps to friendship 1, and others get -1 here and null from
    // the lookup below.
    int GetFriendshipIdByFriendId(int friendId) const override { return friendId == card.ID ? 1 : -1; }
    Record<nimbo::ShortUserInfo> GetFriendUserInfo(int friendId) const override
    {
        return friendId == card.ID ? Record<nimbo::ShortUserInfo>(card) : nullptr;
    }
    nimbo::ShortUserInfo card;
};

TEST_F(FriendChat, AnInvitationWhileTheChatIsClosedRaisesABannerWhoseTapOpensIt)
{
    FriendsList friends;
    friends.card = friendsCard;
    chatports::friends.Connect(&friends, &friends);
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
    engine.Settle();

    // One of a game that this app does not know is skipped whole.
    ASSERT_NE(sara.SendInvitation(Channel, {.RoomID = 5, .Capacity = 2, .GameID = 999, .RoomTypeID = 0}), 0);
    // The wait gives a banner time to appear before its absence is checked. The log line then
    // proves that the invitation did arrive and was turned away.
    engine.Advance(1s);
    EXPECT_EQ(app.Count("BannerNotificationItem"), 0);
    EXPECT_TRUE(engine.Logged("An invitation names no known game"));

    // The same invitation with a known game, which shows that the game's id alone made the
    // difference.
    ASSERT_NE(sara.SendInvitation(Channel, {.RoomID = 6, .Capacity = 2, .GameID = 1, .RoomTypeID = 0}), 0);
    engine.Advance(1s);
    ASSERT_EQ(app.Count("BannerNotificationItem"), 1);
    EXPECT_TRUE(app.Texts("BannerNotificationItem").contains(Texts::Get("Game_Invitaion")));

    app.Tap("notificationButton");
    engine.Settle();
    engine.Advance(1s);
    // The tap must both select the friend's channel and open the window, so the two are checked
    // separately.
    EXPECT_EQ(Chat().OpenedChatPanelChannelId, Channel);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::ChatPanel));
}

} // namespace
