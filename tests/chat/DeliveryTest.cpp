/*
 * Runs the chat against a test chat server and checks where messages end up. Pushed messages go by
 * channel to the chat panels, and plain texts of the live chat also go to the bar, which records
 * them in bar.shown. In the other direction, a text waits until its channel is joined, and the
 * server's record of requests shows what really left. The fixture opens one friend chat and one
 * live chat before each test, and the helpers settle the engine so that expectations can follow at
 * once.
 */
#include "appdriver/ChatFixture.h"
#include "chat/window/ChatUiManager.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Rooms.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Delivery : ChatFixture {
    void SetUp() override
    {
        // Only "smile" is a known sticker, so the tests can send ":smile:" as a sticker and
        // ":frown:", which matches none, as a plain text. The pack is in the configuration before
        // the chat is entered.
        nimbo::Sticker smile;
        smile.FileName = "smile.svg";
        smile.StickerName = "smile";
        nimbo::StickerPack pack;
        pack.NameEn = "Faces";
        pack.Stickers = {smile};
        standIn.configs.StickerPacks = {pack};
        EnterChat();
        // Two ids are in play: the friend's channel is derived from 1, while texts from that
        // friend carry the user id 101.
        Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
        Chat().SetLiveChat(4);
        engine.Settle();
    }

    void PushTo(int channel, const Union<chat::MessageInfo>& info)
    {
        chatServer.Push(chat::NewMessageRes{.ChannelID = channel, .Info = info});
        engine.Settle();
    }

    // Gives a null string when the last message is missing or is no text, so a comparison with
    // real words fails instead of crashing.
    static QString LastText(const ChatPanel& panel)
    {
        const auto* text = panel.LastMessage.As<chat::TextMessageInfo>();
        return text ? text->Content : QString();
    }

    // Meant for tests that send nothing but texts, since the result of the cast is dereferenced
    // directly.
    std::vector<QString> Sent() const
    {
        std::vector<QString> sent;
        for (const auto& request : chatServer.Received<chat::SendMessageReq>())
            sent.push_back(request.MessageInfo.As<chat::TextNewMessageInfo>()->Content);
        return sent;
    }

    // These ids must match the friendship and the live chat that SetUp opens, or pushes would go
    // to channels without a panel.
    const int sara = ChatManager::GetFriendsChannelId(1);
    const int live = ChatManager::GetPublicGroupChannelId(4);
};

TEST_F(Delivery, APushReachesTheChatsOfItsChannelAndTheBarTheLiveChatsPlainTexts)
{
    PushTo(sara, TextFrom(101, "hi"));
    EXPECT_EQ(LastText(*FriendPanel(1)), "hi");
    EXPECT_THAT(bar.shown, IsEmpty());

    ChatPanel& liveChat = *Chat().LiveChatPanel();
    PushTo(live, TextFrom(5, "salam"));
    EXPECT_THAT(bar.shown, ElementsAre("salam"));
    EXPECT_NE(LastText(liveChat), "salam") << "the live chat is not on screen";

    // Showing the window is what makes the live panel take pushes: "salam" came before this and
    // reached the bar alone.
    liveChat.chatUiManager->ShowWindow({});
    PushTo(live, TextFrom(5, ":smile:"));
    PushTo(live, TextFrom(5, ":frown:"));
    EXPECT_THAT(bar.shown, ElementsAre("salam", ":frown:")) << "a sticker goes to the live chat only";
    EXPECT_EQ(LastText(liveChat), ":frown:");

    // Three pushes that must change nothing in the bar or in the first friend's chat: an
    // invitation, a null message, and a text for a channel that has no panel here.
    chat::GameMessageInfo invitation;
    invitation.RoomInfo = nimbo::GameRoomInfo{.RoomID = 9, .GameID = GameId};
    PushTo(live, invitation);
    PushTo(live, nullptr);
    PushTo(ChatManager::GetFriendsChannelId(2), TextFrom(102, "who?"));
    EXPECT_EQ(bar.shown.size(), 2);
    EXPECT_EQ(LastText(*FriendPanel(1)), "hi");
}

TEST_F(Delivery, TheLiveChatsBarGetsTheTwoNewestPlainTextsOfItsHistoryOlderFirst)
{
    // In the first case ":smile:" and "a: b" are both passed over, which leaves "one", "two" and
    // "three", and the two newest of these are shown. The other cases cover fewer than two
    // candidates.
    const struct {
        std::vector<QString> history;
        QStringList shown;
    } cases[] = {
        {{"one", ":smile:", "two", "a: b", "three"}, {"two", "three"}},
        {{"only", ":smile:"}, {"only"}},
        {{":smile:"}, {}},
    };
    for (const auto& [history, shown] : cases) {
        chat::GetChannelHistoryRes res{.History = List<Union<chat::MessageInfo>>::Empty()};
        for (const QString& text : history)
            res.History.Edit().push_back(TextFrom(5, text));
        // A null entry ends each history as its newest message. It must be skipped without using
        // up one of the two places.
        res.History.Edit().push_back(nullptr);
        chatServer.Answer<chat::GetChannelHistoryReq>(res);
        // The bar's record accumulates, so it is emptied before the reconnect makes the chat fetch
        // its history again.
        bar.shown.clear();
        ReconnectChat();
        engine.Settle();
        EXPECT_EQ(bar.shown, shown);
    }
}

TEST_F(Delivery, ATextWaitsForItsChannelToBeJoinedAndGoesOutOnce)
{
    Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
    engine.Settle();
    int given = 0;
    // Receives the id that the server gave to the sent text; given stays 0 if the call never
    // comes.
    Chat().myLastTextMessageitem = [&given](int id) {
        given = id;
        return true;
    };

    // Refusing comes before dropping, so that no reconnect can slip in between and send the text
    // early.
    chatServer.RefuseConnections();
    chatServer.DropConnections();
    engine.Settle();
    Chat().SendNewTextChat(FriendPanel(1), "are you there?");
    engine.Advance(3s);
    EXPECT_THAT(Sent(), IsEmpty());

    chatServer.AcceptConnections();
    ASSERT_TRUE(engine.AdvanceUntil(SignedIn, 5s));
    engine.Settle();
    EXPECT_THAT(Sent(), ElementsAre("are you there?"));
    const auto sent = chatServer.Received<chat::SendMessageReq>().at(0);
    EXPECT_EQ(std::tuple(sent.ChannelID, sent.MessageInfo->Zone), std::tuple(sara, chat::Zones::Zone1));
    EXPECT_EQ(given, standIn.channels.History(sara).back().As<chat::TextMessageInfo>()->ID)
        << "the bubble on screen takes the server's id";
    EXPECT_EQ(app.Audio().heard.count("send-message"), 1);
}

TEST_F(Delivery, ATextWaitingForItsChannelIsDroppedWhenTheChatCloses)
{
    Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", FriendPanel(1)->friendUserInfo);
    chatServer.RefuseConnections();
    chatServer.DropConnections();
    engine.Settle();
    Chat().SendNewTextChat(FriendPanel(1), "never mind");
    // Closing the chat while the text still waits must discard it, so the join that follows the
    // reconnect has nothing to send.
    Chat().ExitChatPanel(sara);

    chatServer.AcceptConnections();
    ASSERT_TRUE(engine.AdvanceUntil(SignedIn, 5s));
    engine.Settle();
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Delivery, AReportIsThankedForWhateverTheAnswer)
{
    Chat().ReportMessage(chat::Zones::Zone2, 77);
    EXPECT_TRUE(ShowsToast("Report_Sent"));
    const auto reports = chatServer.Received<chat::ReportMessageReq>();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(std::tuple(reports[0].ID, reports[0].Zone), std::tuple(77, chat::Zones::Zone2));
}

TEST_F(Delivery, JoiningAndLeavingAGroupTellTheChatServerWhoWithNothingMoreOfThePlayer)
{
    const int team = ChatManager::GetGroupChannelId(3);
    Chat().SendJoinedGroup(7, team, "push-token");
    Chat().SendLeftGroup(7, team);
    engine.Settle();

    const auto joined = chatServer.Received<chat::JoinedGroupReq>();
    const auto left = chatServer.Received<chat::LeftGroupReq>();
    ASSERT_EQ(joined.size(), 1);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(std::tuple(joined[0].ChannelID, joined[0].UserInfo->ID, joined[0].UserInfo->FirebaseToken),
              std::tuple(team, 7, "push-token"));
    // isNull and not isEmpty: the field must be unset, which an empty string would not be.
    EXPECT_TRUE(joined[0].UserInfo->Nickname.isNull());
    EXPECT_EQ(std::tuple(left[0].ChannelID, left[0].UserInfo->ID), std::tuple(team, 7));
    EXPECT_TRUE(left[0].UserInfo->FirebaseToken.isNull());
    EXPECT_FALSE(engine.Logged("push-token")) << "a push token stays out of the log";
}

} // namespace
