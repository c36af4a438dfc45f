#include "appdriver/ChatFixture.h"
#include "driver/TestCertificate.h"
#include "messages/framework/SignIn.h"
#include "platform/Preferences.h"
#include "shell/windows/BackManager.h"
#include "standin/families/Families.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using Kestra::Common::LoginArgs;
using Kestra::Common::RegisterArgs;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using Channels = std::vector<std::vector<int>>;

struct ChatConnections : ChatFixture {
    // A running total over the log, so a test that has already seen failures has to compare it
    // with an earlier value.
    int FailedConnects() const { return int(engine.log.filter("[ChatConnection] OnConnectionFailed").size()); }

    // These four are channel ids, not friendship or group ids; the numbers passed here must match
    // those the tests give to Friend, Group and SetLiveChat.
    const int sara = ChatManager::GetFriendsChannelId(1);
    const int reza = ChatManager::GetFriendsChannelId(2);
    const int team = ChatManager::GetGroupChannelId(3);
    const int live = ChatManager::GetPublicGroupChannelId(4);
};

TEST_F(ChatConnections, ARefusedConnectIsTriedEveryThreeSecondsAndTheFirstSignInIsNoComeback)
{
    // Refusing has to start before the main scene, where the first connect is made.
    chatServer.RefuseConnections();
    EnterMainScene();
    ASSERT_EQ(FailedConnects(), 1);
    // With the first failure at 0, the next tries fall at 3 and 6 seconds. The checks stand at
    // 2.9, 3.1 and 6.1, and the last step to 9.1 takes in the try at 9, which succeeds.
    engine.Advance(2.9s);
    EXPECT_EQ(FailedConnects(), 1);
    engine.Advance(0.2s);
    EXPECT_EQ(FailedConnects(), 2);
    engine.Advance(3s);
    EXPECT_EQ(FailedConnects(), 3);

    chatServer.AcceptConnections();
    engine.Advance(3s);
    EXPECT_TRUE(SignedIn());
    EXPECT_EQ(chatServer.Received<RegisterArgs>().size(), 1);
    EXPECT_THAT(BulkJoins(), IsEmpty()) << "a comeback would have joined again, even with no channels";
}

TEST_F(ChatConnections, EveryKindOfDropLeavesTheHubAloneAndEndsInOneJoinOfEveryChannel)
{
    EnterChat();
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara"), Friend(2, 102, "Reza")});
    Chat().CreateChatPanelsForGroups({Group(3, "Team")}, nullptr, false);
    Chat().SetLiveChat(4);
    engine.Settle();
    // At first each list is joined as it is handed over, so friends and groups make two requests.
    // After a drop, the loop below expects one request with all three.
    EXPECT_EQ(BulkJoins(), (Channels{{sara, reza}, {team}}));
    EXPECT_THAT(SingleJoins(), ElementsAre(live));

    // In the second way the server does not cut the connection but sends eight raw 0xff bytes, and
    // the same loss is expected. The third repeats the first, to show that the chat still recovers
    // after that.
    const std::function<void()> drops[]{
        [this] { chatServer.DropConnections(); },
        [this] { chatServer.SendRaw(QByteArray(8, '\xff')); },
        [this] { chatServer.DropConnections(); },
    };
    // Cleared once, before the loop, so that the last check covers all the drops together.
    hub.ForgetReceived();
    for (const auto& drop : drops) {
        chatServer.ForgetReceived();
        // Refusing comes before the drop; otherwise the chat could be back before its absence is
        // checked.
        chatServer.RefuseConnections();
        const int failed = FailedConnects();
        drop();
        engine.Settle();
        EXPECT_FALSE(SignedIn());
        EXPECT_FALSE(FriendPanel(1)->IsChatAvailable());
        EXPECT_FALSE(Chat().LiveChatPanel()->IsChatAvailable());
        engine.Advance(3.5s);
        // Tries are three seconds apart, so two fit into 3.5 seconds only if the first comes soon
        // after the drop.
        EXPECT_EQ(FailedConnects() - failed, 2) << "the new connection is tried again too";

        chatServer.AcceptConnections();
        ASSERT_TRUE(engine.AdvanceUntil(SignedIn, 5s));
        engine.Settle();
        EXPECT_TRUE(NetworkManager::IsConnected());
        EXPECT_EQ(chatServer.Received<RegisterArgs>().size(), 1);
        EXPECT_EQ(BulkJoins(), (Channels{{sara, reza, team}}));
        EXPECT_THAT(SingleJoins(), ElementsAre(live)) << "the live chat, which is not among them, joins too";
        EXPECT_TRUE(FriendPanel(1)->IsChatAvailable() && Chat().LiveChatPanel()->IsChatAvailable());
    }
    EXPECT_THAT(hub.Received<RegisterArgs>(), IsEmpty()) << "the hub never dropped";
}

TEST_F(ChatConnections, TheLiveChatIsOnePanelThatMovesToTheLatestGroup)
{
    EnterChat();
    Chat().SetLiveChat(4);
    engine.Settle();
    ChatPanel* panel = Chat().LiveChatPanel();
    Chat().SetLiveChat(5);
    engine.Settle();
    // The same object is kept and only its channel changes, so a pointer to the live panel stays
    // good across groups.
    EXPECT_EQ(Chat().LiveChatPanel(), panel);
    EXPECT_EQ(panel->ChannelId, ChatManager::GetPublicGroupChannelId(5));
    EXPECT_THAT(SingleJoins(), ElementsAre(live, ChatManager::GetPublicGroupChannelId(5)));
}

TEST_F(ChatConnections, ChatsOpenedBeforeTheSignInJoinAfterIt)
{
    // Keeps the chat offline while chats are opened in three ways: as the live chat, from the
    // groups, and as a friend's panel that is not on screen.
    chatServer.RefuseConnections();
    EnterMainScene();
    const int everyone = ChatManager::GetPublicGroupChannelId(2);
    Chat().SetLiveChat(4);
    Chat().StartChatFromGroups(everyone, 2, "Everyone", 0, nullptr, true, "Everyone");
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
    engine.Advance(1s);

    chatServer.AcceptConnections();
    ASSERT_TRUE(engine.AdvanceUntil(SignedIn, 5s));
    engine.Settle();
    EXPECT_THAT(SingleJoins(), UnorderedElementsAre(live, everyone));
    // Sara's panel was made but not opened, so it is joined in bulk and its history is not asked
    // for.
    EXPECT_EQ(BulkJoins(), (Channels{{sara}}));
    std::vector<int> histories;
    for (const auto& asked : chatServer.Received<chat::GetChannelHistoryReq>())
        histories.push_back(asked.ID);
    EXPECT_THAT(histories, UnorderedElementsAre(live, everyone)) << "the public group on screen, and the live chat";
    EXPECT_TRUE(Chat().GetPanel(everyone)->IsChatAvailable() && Chat().LiveChatPanel()->IsChatAvailable());
}

TEST_F(ChatConnections, AnEmptySignInLeavesTheChatOffAndIsNotTriedAgain)
{
    // The server still accepts the connection and answers, but the answer to the sign-in is null.
    chatServer.AnswerNull<LoginArgs>();
    EnterMainScene();
    Chat().CreateChatPanelsForFriends({Friend(1, 101, "Sara")});
    // Ten seconds would hold three retries, at 3, 6 and 9, yet only one registration arrives: an
    // empty answer is not treated like a refused connect.
    engine.Advance(10s);
    EXPECT_FALSE(SignedIn());
    EXPECT_TRUE(engine.Logged("[ChatConnection] LoginUser failed."));
    EXPECT_EQ(chatServer.Received<RegisterArgs>().size(), 1);
    EXPECT_THAT(BulkJoins(), IsEmpty());

    chatServer.Restore<LoginArgs>();
    // Restoring the answer is not enough, as nothing asks again on the open connection; only a new
    // one signs in.
    ReconnectChat();
    engine.Settle();
    EXPECT_FALSE(BulkJoins().empty());
    EXPECT_TRUE(FriendPanel(1)->IsChatAvailable());
}

TEST_F(ChatConnections, ANewAddressIsTakenByTheNextConnection)
{
    EnterChat();
    standin::FramedServer elsewhere;
    // Without this the second server would accept a connection but could not sign the app in.
    standin::ServeSignIn(elsewhere);
    standIn.configs.Chat.Edit().ServerAddress = elsewhere.Address();
    // Brings the app the changed configuration, while the chat's open connection is left alone.
    Reconnect();
    engine.Settle();
    EXPECT_TRUE(SignedIn());
    EXPECT_EQ(elsewhere.ConnectionCount(), 0) << "the open connection stays where it is";

    chatServer.DropConnections();
    EXPECT_TRUE(engine.AdvanceUntil([&] { return SignedIn() && elsewhere.ConnectionCount() == 1; }, 5s));
}

// The hub at hub.test and the chat server at chat.test, each with its own certificate, both trusted.
struct TwoCertificates {
    // The body runs after the members below are made, so the path and both certificates are ready
    // here. The two PEM files are written one after the other into a single file, which the app's
    // setting names.
    TwoCertificates()
    {
        QFile file(trusted);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("no file for the trusted certificates");
        for (const TestCertificate* certificate : {&hubCertificate, &chatCertificate}) {
            QFile pem(certificate->Path());
            if (!pem.open(QIODevice::ReadOnly))
                throw std::runtime_error("no certificate");
            file.write(pem.readAll());
        }
    }

    TestCertificate hubCertificate{"hub.test"};
    TestCertificate chatCertificate{"chat.test"};
    // Has to stand before trusted, whose initializer asks it for the path; members are made in the
    // order of their declaration.
    QTemporaryDir folder;
    QString trusted = folder.filePath("trusted.pem");
};

// TwoCertificates is the first base because ChatFixture's constructor arguments already need its
// certificates.
struct SecureChat : TwoCertificates, ChatFixture {
    SecureChat()
        : ChatFixture({.hubTls = hubCertificate.ForServer(), .chatTls = chatCertificate.ForServer()})
    {
        app.settings["UseSSL"] = true;
        app.settings["TlsTrustedCertificates"] = trusted;
        app.settings["TlsServerName"] = "hub.test";
    }
};

TEST_F(SecureChat, TheChatServersCertificateIsCheckedAgainstTheChatsOwnName)
{
    // The row that signs in has to be last: the loop does not clear received requests, so its
    // sign-in would still be counted for a row after it.
    const std::pair<QString, bool> rows[]{
        {"", false},         // the host itself, 127.0.0.1
        {"hub.test", false}, // the hub's name
        {"chat.test", true},
    };
    for (const auto& [name, signsIn] : rows) {
        SCOPED_TRACE(name.toStdString());
        app.settings["ChatTlsServerName"] = name;
        EnterMainScene();
        // Four seconds leave room for the first try and for one more three seconds later.
        EXPECT_EQ(engine.AdvanceUntil(SignedIn, 4s), signsIn);
        // When the name does not match, the connection ends before any sign-in request reaches the
        // server.
        EXPECT_EQ(chatServer.Received<LoginArgs>().empty(), !signsIn);
    }
}

TEST_F(ChatConnections, ABanAfterAComebackWipesThePlayersDataAndQuits)
{
    EnterChat();
    // The ban then arrives on the second connection, which shows that the app listens for it there
    // too.
    ReconnectChat();
    // A mark among the stored data, looked for again after the restart.
    platform::Preferences::Instance->SetInt("rated", 1);

    chatServer.Push(chat::Banned{.Duration = 60});
    engine.Settle();
    EXPECT_EQ(app.TextOf("DialogBox/contentText"), Texts::Get("OnBanned"));
    // Back must not close the dialog, so the only way on is its button, which quits.
    EXPECT_TRUE(BackManager::instance->DontDoAnything());
    app.PressBack();
    EXPECT_EQ(app.TextOf("DialogBox/contentText"), Texts::Get("OnBanned"));
    EXPECT_FALSE(app.HasQuit());

    app.Tap("rightButton");
    EXPECT_TRUE(app.HasQuit());
    StartApp();
    EXPECT_FALSE(platform::Preferences::Instance->HasKey("rated"));
}

TEST_F(ChatConnections, PingsGoOutAtTheConfiguredIntervalWhetherOrNotTheChatIsUp)
{
    // At 30 seconds, pings fall at 30 and 60, so 61 seconds hold two; an interval of 0 sends none.
    for (const auto& [interval, pings] : {std::pair(30, 2U), {0, 0U}}) {
        standIn.configs.PingInterval = interval;
        EnterChat();
        chatServer.ForgetReceived();
        engine.Advance(61s);
        EXPECT_EQ(chatServer.Received<nimbo::ChatPingReq>().size(), pings) << interval;
    }

    standIn.configs.PingInterval = 30;
    EnterChat();
    standIn.configs.PingInterval = 0;
    Reconnect();
    chatServer.ForgetReceived();
    engine.Advance(61s);
    // One ping is allowed, as it may already have been due under the old interval.
    EXPECT_LE(chatServer.Received<nimbo::ChatPingReq>().size(), 1U) << "a later configuration turned them off";
    standIn.configs.PingInterval = 20;
    Reconnect();
    chatServer.ForgetReceived();
    engine.Advance(61s);
    // Every 20 seconds means 20, 40 and 60 within the 61.
    EXPECT_EQ(chatServer.Received<nimbo::ChatPingReq>().size(), 3U) << "and a later one on again";

    standIn.configs.PingInterval = 30;
    EnterChat();
    chatServer.ForgetReceived();
    chatServer.RefuseConnections();
    chatServer.DropConnections();
    // Passes the ping due at 30 while the server refuses. The log shows that it was tried, and the
    // next, at 60, falls within the 30 seconds after the server accepts again.
    engine.Advance(31s);
    EXPECT_TRUE(engine.Logged(">>>> CHAT PingReq"));
    chatServer.AcceptConnections();
    engine.Advance(30s);
    EXPECT_EQ(chatServer.Received<nimbo::ChatPingReq>().size(), 1) << "the one while it was down is lost";
}

} // namespace
