/*
 * Checks the framing of messages: a length, a frame number and an encoded body. Requests are
 * compared with the bytes the server socket receives, and replies and pushes are fed in whole, cut
 * up, oversized or damaged. Pushes are noted in `heard` by number, which shows which frames got
 * through and in what order. One last test calls the router directly, without a connection.
 */
#include "PeerFixture.h"

#include "messages/hub/Account.h"
#include "messages/hub/Session.h"
#include "transport/peer/MessageRouter.h"

#include <climits>

using namespace nimbo;
using namespace testing;

namespace {

class Frames : public PeerFixture {
protected:
    Frames()
    {
        // Subscribed once on the fixture's event, not on a connection, so it keeps working when a
        // test calls Open repeatedly.
        ServerInvitationRewardAdded.Subscribe(this, [this](const InvitationRewardAdded& pushed) {
            heard.push_back("push " + std::to_string(pushed.InvitedID));
        });
    }

    static QByteArray Push(int number, int frameId = 0)
    {
        return Frame(frameId, InvitationRewardAdded{.InvitedID = number});
    }
};

TEST_F(Frames, TheFirstRequestIsTheKnownBytes)
{
    Open();
    _connection->RegisterUser({}, {});
    // Written out as literal bytes because Frame uses wire::Encode and would change along with it.
    EXPECT_EQ(HubReceives().toHex(), "16000000"
                                     "01000000"
                                     "92d20000000196a5312e302e3003c000c0c0");
}

TEST_F(Frames, ARequestBeforeTheConnectionIsLostButTakesItsNumber)
{
    MakeConnection(server.serverPort());
    SignOut(Noting<LogOutRes>("lost"));
    Connect();

    // The lost request used up number 1, so these two go out as 2 and 3.
    SignOut({});
    DeleteAccount({});
    EXPECT_EQ(HubReceives(), Frame(2, LogOutReq{}) + Frame(3, DeleteAccountReq{}));
    EXPECT_THAT(heard, ElementsAre("connected"));
}

TEST_F(Frames, ArriveWholeHoweverTheStreamIsCut)
{
    const QByteArray stream = Push(1) + Push(2, 12) + Push(3);
    // The header is 8 bytes: 4 cuts between length and number, 7 cuts inside the number, 1 cuts
    // everywhere, and the full size sends all three frames at once.
    for (const qsizetype cut : {qsizetype(1), qsizetype(4), qsizetype(7), stream.size()}) {
        Open();
        for (qsizetype at = 0; at < stream.size(); at += cut)
            HubSends(stream.mid(at, cut));
        EXPECT_THAT(heard, ElementsAre("push 1", "push 2", "push 3")) << cut;
    }
}

TEST_F(Frames, TheLongestFrameIsAccepted)
{
    constexpr int Longest = 10'485'760;
    Open();
    // Drops the length that Push wrote, pads the rest with zero bytes to the limit and puts the
    // new length in front. The second push proves that reading resumes at the right place.
    hub->write(Int32(Longest) + Push(1).mid(4).leftJustified(Longest, 0) + Push(2));
    // Also ends on a disconnect, so a rejected frame fails at once and not by running out of time.
    ASSERT_TRUE(engine.WaitInRealTime([this] { return heard.size() == 2 || !_connection->IsConnected(); }));
    EXPECT_THAT(heard, ElementsAre("push 1", "push 2"));
}

TEST_F(Frames, RepliesFindTheirRequestsOnceAndStrayFramesAreDropped)
{
    Open();
    for (const char* name : {"first", "second", "third"})
        SignOut(Noting<LogOutRes>(name));
    engine.Settle();

    // A reply carries its request's number negated. The repeated -2, the unknown -9 and INT_MIN,
    // whose negation does not fit an int, are dropped, as are the frames numbered 0. Push 7
    // arrives despite its number 1, and a null reply still reaches its callback.
    HubSends(Frame(-2, LogOutRes{}) + Frame(-2, LogOutRes{}) + Frame(-9, LogOutRes{}) + Frame(INT_MIN, LogOutRes{})
             + Frame(0, PingRes{}) + Frame(0, nullptr) + Push(7, 1) + Frame(-3, nullptr) + Frame(-1, LogOutRes{}));

    EXPECT_THAT(heard, ElementsAre("second", "push 7", "third null", "first"));
}

TEST_F(Frames, ABadOneCostsTheConnectionAndWhatFollowsIt)
{
    // The length counts the four bytes of the number, so 3 is too short and 4 leaves an empty
    // body.
    const std::pair<QByteArray, const char*> rows[]{
        {Int32(0), "Message length is less than zero"},
        {Int32(-1), "Message length is less than zero"},
        {Int32(10'485'761), "Message length 10485761 is larger than maximum message size 10485760"},
        {Int32(3) + "abc", "too short"},
        {Int32(4) + Int32(0), "DecodingError"},
        {Int32(5) + Int32(0) + "\xc1", "DecodingError"},
        {Frame(-1, PingRes{}), "wrong type: PingRes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first.toHex().toStdString());
        Open();
        SignOut(Noting<LogOutRes>("reply"));
        engine.Settle();

        EXPECT_THAT(Printed([&] { hub->write(Push(1) + row.first + Push(2)); }),
                    AllOf(StartsWith("Exception on read. -> Disconnected. EX: "), HasSubstr(row.second),
                          EndsWith("On Disconnected\n")));
        EXPECT_THAT(heard, ElementsAre("push 1", "disconnected"));
        EXPECT_EQ(hub->state(), QTcpSocket::UnconnectedState);
    }
}

// No error has a key on the wire, so this road can only be taken by hand.
TEST(MessageRouter, AnErrorIsHandedOverInPlaceOfTheReply)
{
    Sorvex::Networking::MessageRouter router;
    Text reported;
    const int id = router.AddRequest(typeid(PingRes), [&](const auto& error, const auto& result) {
        reported = error->Message;
        EXPECT_FALSE(result);
    });

    Kestra::Common::BanError ban;
    ban.Message = "banned";
    router.Route(-id, ban);

    EXPECT_EQ(reported, "banned");
}

} // namespace
