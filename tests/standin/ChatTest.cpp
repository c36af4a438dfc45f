#include "codec/Codec.h"
#include "driver/TestCertificate.h"
#include "driver/TestEngine.h"
#include "messages/framework/Errors.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "standin/ScriptedChatClient.h"
#include "standin/StandIn.h"

#include <QSslSocket>
#include <gmock/gmock.h>

using namespace chat;
using namespace nimbo;
using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int Friends = 1895332204;
constexpr int Group = 348645751;

class ChatTest : public testing::Test {
protected:
    QDateTime Now() const { return engine.clock.UtcNow(); }

    // Turns a history into short strings, a text as its content and an invitation as "room 5001",
    // so that order and kind are checked together. An entry that is not a text is taken to be an
    // invitation with room information.
    static QStringList Contents(const std::vector<Channels::Entry>& history)
    {
        QStringList contents;
        for (const Channels::Entry& message : history) {
            const auto* text = message.As<TextMessageInfo>();
            contents << (text ? text->Content
                              : QString("room %1").arg(message.As<GameMessageInfo>()->RoomInfo->RoomID));
        }
        return contents;
    }

    TestEngine engine;
    // Declared after the engine and before the two references below, which are bound to its parts
    // as the fixture is built.
    StandIn standIn;
    FramedServer& chat = standIn.chat;
    Channels& channels = standIn.channels;
    const ShortUserInfo omidCard{.ID = 77, .Nickname = "Omid", .Avatar = 3};
};

TEST_F(ChatTest, SignsInAnonymouslyAtTheAddressThatTheConfigurationNames)
{
    const auto configs = ScriptedClient(standIn.hub).Ask<GetGameConfigsRes>(GetGameConfigsReq{})->Configs;
    EXPECT_EQ(configs->Chat->ServerAddress, chat.Address());
    EXPECT_NE(chat.Port(), standIn.hub.Port());

    // Until the framework's two steps are done, the chat has nothing to say but to a ping.
    QTcpSocket stranger;
    // A raw socket skips the framework's two steps, which `ScriptedChatClient` would have done by
    // itself.
    stranger.connectToHost(QHostAddress::LocalHost, chat.Port());
    ASSERT_TRUE(stranger.waitForConnected());
    for (const auto& [id, request] : std::vector<std::pair<int, Union<Message>>>{
             {1, JoinToChannelReq{.ID = Friends, .UserInfo = omidCard}},
             {2, GetChannelHistoryReq{.ID = Friends}},
             {3, nimbo::ChatPingReq{}},
         })
        stranger.write(FramedSocket::Frame(id, request));
    engine.Settle();
    // Each answer carries its request's number negated. Requests 1 and 2 get a null message, and
    // only the ping, request 3, gets a real reply.
    EXPECT_EQ(stranger.readAll(), FramedSocket::Frame(-1, nullptr) + FramedSocket::Frame(-2, nullptr)
                                      + FramedSocket::Frame(-3, nimbo::ChatPingRes{}));
    EXPECT_THAT(channels.Members(Friends), IsEmpty());

    ScriptedChatClient omid(standIn);
    EXPECT_TRUE(omid.Join(Friends, omidCard));
    EXPECT_TRUE(omid.Ask<GetChannelHistoryRes>(GetChannelHistoryReq{.ID = Friends}));
    // The stranger's refused join is counted as received too: one from the raw socket and one from
    // Omid make 2.
    EXPECT_EQ(chat.Received<JoinToChannelReq>().size(), 2);
    EXPECT_TRUE(standIn.hub.Received<JoinToChannelReq>().empty());
}

TEST_F(ChatTest, SpeaksTlsWhenTheHubDoes)
{
    const TestCertificate certificate;
    // Only the hub is given a certificate; the chat has to take up TLS from that alone.
    const StandIn secure({.hubTls = certificate.ForServer()});
    EXPECT_ANY_THROW(ScriptedClient{secure.chat});

    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.setCaCertificates(QSslCertificate::fromPath(certificate.Path()));
    QSslSocket socket;
    socket.setSslConfiguration(trust);
    // Connects by number but checks the certificate against "hub.test", the name passed as the
    // last argument.
    socket.connectToHostEncrypted("127.0.0.1", secure.chat.Port(), "hub.test");
    // The handshake runs over a real socket, so moving the test clock would not bring it about.
    EXPECT_TRUE(engine.WaitInRealTime([&] { return socket.isEncrypted(); }));
}

TEST_F(ChatTest, HistoryIsKeptOldestFirstAndNeedsNoJoin)
{
    const ShortUserInfo sara{.ID = 76, .Nickname = "Sara"};
    // The messages are put in out of order, 60 seconds, two days and one day old, so the expected
    // order can only come from sorting by time.
    const int late = channels.PutText(Friends, sara, "see you", Now().addSecs(-60));
    const int early = channels.PutText(Friends, omidCard, "hi", Now().addDays(-2));
    channels.PutInvitation(Friends, sara, {.RoomID = 5001, .GameID = 3}, Now().addDays(-1));
    channels.PutText(Group, sara, "elsewhere", Now());

    EXPECT_NE(early, 0);
    EXPECT_NE(early, late);
    // This client never joins the channel, yet it gets the whole history.
    const auto history = ScriptedChatClient(standIn).Ask<GetChannelHistoryRes>(GetChannelHistoryReq{.ID = Friends});
    const std::vector<Channels::Entry> received(history->History.begin(), history->History.end());
    EXPECT_THAT(Contents(received), ElementsAre("hi", "room 5001", "see you"));
    EXPECT_EQ(received.front()->User->Nickname, "Omid");
    EXPECT_EQ(received.front()->Time, DateTime::From(Now().addDays(-2)));
    EXPECT_EQ(received.back().As<TextMessageInfo>()->ID, late);
}

TEST_F(ChatTest, ASingleJoinBringsTheHistoryAndABulkJoinOnlyTheLastMessage)
{
    channels.PutText(Friends, omidCard, "first", Now().addSecs(-90));
    channels.PutText(Friends, omidCard, "last", Now().addSecs(-30));
    ScriptedChatClient sara(standIn);

    const auto single = sara.Join(Friends, {.ID = 76});
    EXPECT_EQ(single->ChannelID, Friends);
    EXPECT_THAT(Contents({single->History.begin(), single->History.end()}), ElementsAre("first", "last"));
    EXPECT_EQ(single->LastMessage.As<TextMessageInfo>()->Content, "last");

    // The null entry in the middle is skipped, so three requests give two results, in the order
    // asked.
    const auto bulk
        = sara.Ask<JoinToChannelsRes>(JoinToChannelsReq{.Req = {
                                                            JoinToChannelReq{.ID = Group, .UserInfo = omidCard},
                                                            nullptr,
                                                            JoinToChannelReq{.ID = Friends, .UserInfo = omidCard},
                                                        }});
    ASSERT_EQ(bulk->Res.size(), 2);
    // A channel without messages still gets a result, with a default time and no last message.
    const JoinToChannelRes& empty = *bulk->Res.At(0);
    EXPECT_EQ(empty.ChannelID, Group);
    EXPECT_EQ(empty.LastMessageTime, DateTime{});
    EXPECT_FALSE(empty.LastMessage);
    EXPECT_TRUE(empty.History.IsNull());
    const JoinToChannelRes& busy = *bulk->Res.At(1);
    EXPECT_EQ(busy.ChannelID, Friends);
    EXPECT_EQ(busy.LastMessageTime, DateTime::From(Now().addSecs(-30)));
    EXPECT_EQ(busy.LastMessage.As<TextMessageInfo>()->Content, "last");
    // Null, not merely empty: a bulk join leaves the history out even where there is one.
    EXPECT_TRUE(busy.History.IsNull());

    // Joining again changes only the card that the connection is known by.
    EXPECT_EQ(channels.Members(Friends).size(), 1);
    // The same connection joined first as user 76 and then with Omid's card. It remains one
    // member, now under the later card.
    EXPECT_EQ(channels.Members(Friends).at(0).Nickname, "Omid");
}

TEST_F(ChatTest, ATextIsAnsweredAndGoesOnlyToTheOthersUnderTheCardOfTheJoinFilledFromTheAccount)
{
    // Signing in at the hub creates the account; the client itself is not kept, only its ID.
    const int saraId = ScriptedClient(standIn, "sara's phone").User().ID;
    Account& account = *standIn.accounts.Find(saraId);
    account.Resource.Edit().VIPAccountDuration = 3600;
    account.CurrentXpLevel.Edit().Level = 6;
    account.HeadlineAchievementTitle = "Champion";
    account.FirebaseToken = "sara's token";

    ScriptedChatClient sara(standIn);
    ScriptedChatClient omid(standIn);
    ScriptedChatClient bystander(standIn);
    sara.Join(Friends, {.ID = saraId, .Nickname = "typed by the app", .Avatar = account.Avatar});
    // The second join differs only in its token, which gives the server a chance to pass it on;
    // the check on `FirebaseToken` below shows that it does not.
    sara.Join(
        Friends,
        {.ID = saraId, .Nickname = "typed by the app", .Avatar = account.Avatar, .FirebaseToken = "sara's token"});
    omid.Join(Friends, omidCard);
    bystander.Join(Group, omidCard);

    // Moves the clock past the joins, so a message stamped with the time of joining would fail the
    // comparison with `Now()`.
    engine.Advance(5s);
    const int first = sara.SendText(Friends, "hi");
    const int second = omid.SendText(Friends, "hello", Zones::Zone3);
    engine.Settle();

    EXPECT_NE(first, 0);
    EXPECT_NE(second, first);
    // Each sender gets only the other's text, never its own back as a push.
    EXPECT_THAT(omid.Texts(Friends), ElementsAre("hi"));
    EXPECT_THAT(sara.Texts(Friends), ElementsAre("hello"));
    EXPECT_THAT(bystander.Pushes<NewMessageRes>(), IsEmpty());

    const TextMessageInfo text = *omid.Received(Friends).at(0).As<TextMessageInfo>();
    EXPECT_EQ(text.ID, first);
    EXPECT_EQ(text.Time, DateTime::From(Now()));
    EXPECT_EQ(text.Zone, Zones::Zone1);
    EXPECT_EQ(text.User->ID, saraId);
    // The account's nickname wins over the one typed into the card.
    EXPECT_EQ(text.User->Nickname, account.Nickname);
    EXPECT_TRUE(text.User->IsVip);
    EXPECT_EQ(text.User->UserCurrentXpLevel, 6);
    EXPECT_EQ(text.User->HeadlineAchievementTitle, "Champion");
    EXPECT_TRUE(text.User->FirebaseToken.isEmpty());

    const TextMessageInfo reply = *sara.Received(Friends).at(0).As<TextMessageInfo>();
    // Omid's card keeps its own nickname, as no account was set up for him here.
    EXPECT_EQ(reply.User->Nickname, "Omid");
    EXPECT_EQ(reply.Zone, Zones::Zone3);
    EXPECT_THAT(Contents(channels.History(Friends)), ElementsAre("hi", "hello"));

    // Only members write, and whoever leaves is no longer one.
    EXPECT_EQ(bystander.SendText(Friends, "let me in"), 0);
    omid.Close();
    // The server must notice the closed connection before its members are counted.
    engine.Settle();
    EXPECT_THAT(channels.Members(Friends), testing::SizeIs(1));
    // With nobody left to receive it, the text still gets an ID and is stored.
    EXPECT_NE(sara.SendText(Friends, "anyone?"), 0);
    EXPECT_THAT(Contents(channels.History(Friends)), ElementsAre("hi", "hello", "anyone?"));
}

TEST_F(ChatTest, AnInvitationIsWithdrawnForEveryMemberOnlyByOne)
{
    ScriptedChatClient sara(standIn);
    ScriptedChatClient omid(standIn);
    ScriptedChatClient stranger(standIn);
    sara.Join(Group, {.ID = 76}, Zones::Zone2);
    omid.Join(Group, omidCard, Zones::Zone2);
    sara.SendInvitation(Group, {.RoomID = 5001, .Capacity = 4, .GameID = 3}, Zones::Zone2);
    sara.SendInvitation(Group, {.RoomID = 5002, .GameID = 2}, Zones::Zone2);
    sara.SendText(Group, "come and play", Zones::Zone2);
    engine.Settle();
    ASSERT_EQ(omid.Received(Group).size(), 3);
    EXPECT_EQ(omid.Received(Group).at(0).As<GameMessageInfo>()->RoomInfo->Capacity, 4);

    // Waits for the answer but does not look at it, so the tries below are told apart by their
    // effects on the history and the pushes.
    const auto withdraw = [](ScriptedChatClient& client, int roomId) {
        client.Ask<Kestra::Common::SuccessMessage>(
            RemoveGameMessageReq{.RoomID = roomId, .ChannelID = Group, .Reason = 8});
    };
    // Of these four only the second counts: the stranger is no member, the third repeats a
    // withdrawal already made, and room 4999 was never offered.
    withdraw(stranger, 5001);
    withdraw(omid, 5001);
    withdraw(omid, 5001);
    withdraw(omid, 4999);
    engine.Settle();

    EXPECT_THAT(Contents(channels.History(Group)), ElementsAre("room 5002", "come and play"));
    for (const ScriptedChatClient* member : {&sara, &omid}) {
        // One removal each, for the member who withdrew the invitation as well as for the one who
        // sent it.
        ASSERT_EQ(member->Pushes<RemoveGameMessage>().size(), 1);
        const RemoveGameMessage removal = member->Pushes<RemoveGameMessage>().at(0);
        EXPECT_EQ(removal.RoomID, 5001);
        EXPECT_EQ(removal.ChannelID, Group);
        EXPECT_EQ(removal.Reason, 8);
    }
    EXPECT_THAT(stranger.Pushes<RemoveGameMessage>(), IsEmpty());
}

TEST_F(ChatTest, ReportsGroupMembershipsAndPingsAreAnsweredEmpty)
{
    ScriptedChatClient sara(standIn);
    const std::vector<Union<Message>> requests{
        ReportMessageReq{.ID = 12, .Zone = Zones::Zone2},
        JoinedGroupReq{.UserInfo = ShortUserInfo{.ID = 76, .FirebaseToken = "token"}, .ChannelID = Group},
        LeftGroupReq{.UserInfo = ShortUserInfo{.ID = 76}, .ChannelID = Group},
    };
    // Sara joins no channel first, so none of these requests depends on membership. They go one at
    // a time, and a missing reply is reported with the name of its request.
    for (const Union<Message>& request : requests) {
        const int id = sara.Send(request);
        engine.Settle();
        ASSERT_TRUE(sara.ReplyTo(id)) << wire::CaseName(request).toStdString();
    }
    EXPECT_TRUE(sara.Ask<nimbo::ChatPingRes>(nimbo::ChatPingReq{}));
    EXPECT_EQ(chat.Received<ReportMessageReq>().at(0).ID, 12);
    // An answer alone could hide a refusal, so the log is searched for one as well.
    EXPECT_FALSE(engine.Logged("Refused"));
}

} // namespace
