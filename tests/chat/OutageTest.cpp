#include "appdriver/ChatFixture.h"
#include "ui/text/Texts.h"

namespace {

// The chat server goes away with the friend chat on screen, and the hub stays.
struct Outage : FriendOnChatFixture {
    void OpenFriendChat()
    {
        Chat().StartChatFromFriends(1, 101, "Sara", 0, "Sara", friendsCard);
        engine.Settle();
    }

    // The connection drops, and the chat server signs nobody in until Recover.
    void GoDown()
    {
        chatServer.Hold<Kestra::Common::LoginArgs>();
        chatServer.DropConnections();
        engine.Advance(1s);
    }
    void Recover()
    {
        chatServer.ForgetReceived();
        chatServer.Release<Kestra::Common::LoginArgs>();
        if (!engine.AdvanceUntil(SignedIn, 10s))
            throw std::runtime_error("The chat did not come back");
        engine.Advance(1s);
    }

    // Every join of the friend chat since the last ForgetReceived, single or in bulk.
    int JoinsOfTheFriendChat() const
    {
        int joins = static_cast<int>(std::ranges::count(SingleJoins(), Channel));
        for (const auto& bulk : BulkJoins())
            joins += static_cast<int>(std::ranges::count(bulk, Channel));
        return joins;
    }
};

TEST_F(Outage, TheOpenFriendChatSaysItIsAwayAndShowsWhatWasWrittenMeanwhileOnceBack)
{
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
    engine.Settle();
    OpenFriendChat();
    ASSERT_TRUE(app.IsEnabled("chatInputField"));

    const auto hubClients = hub.Clients();
    GoDown();
    EXPECT_FALSE(SignedIn());
    EXPECT_EQ(app.TextOf("chatInputPlaceHolder"), Texts::Get("Chat_NotAvailable"));
    EXPECT_FALSE(app.IsEnabled("chatInputField"));
    EXPECT_EQ(hub.Clients(), hubClients) << "the hub's connection does not share the chat server's fall";

    // The friend is signed out too, and writes as soon as the server takes texts again: before the app is back.
    standIn.channels.PutText(Channel, friendsCard, "are you there?", At(1));
    Recover();
    EXPECT_EQ(JoinsOfTheFriendChat(), 1);
    EXPECT_EQ(app.Texts().count("are you there?"), 1);
    EXPECT_TRUE(app.IsEnabled("chatInputField"));
    EXPECT_EQ(app.Property("chatInputField", "placeholderText").toString(), Texts::Get("Chat_Placeholder"));
}

TEST_F(Outage, AChatOpenedWhileTheServerIsAwayJoinsOnceWhenItIsBack)
{
    GoDown();
    OpenFriendChat();
    EXPECT_FALSE(app.IsEnabled("chatInputField"));
    standIn.channels.PutText(Channel, friendsCard, "call me", At(1));

    Recover();
    EXPECT_EQ(JoinsOfTheFriendChat(), 1);
    EXPECT_LE(chatServer.Received<chat::GetChannelHistoryReq>().size(), 1);
    EXPECT_EQ(app.Texts().count("call me"), 1);
    EXPECT_TRUE(app.IsEnabled("chatInputField"));
}

} // namespace
