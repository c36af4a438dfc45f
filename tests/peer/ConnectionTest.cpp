/*
 * Follows one client connection through its life against a bare local socket: connecting, failing,
 * timing out, being closed from either side and being destroyed. The fixture notes reports and
 * callbacks in `heard`, while Printed captures the console text. Time is moved by the test engine,
 * so timeouts are crossed by advancing it.
 */
#include "PeerFixture.h"

#include "messages/hub/Session.h"

using namespace nimbo;
using namespace testing;

namespace {

using Connection = PeerFixture;

TEST_F(Connection, ARefusedAttemptCanBeMadeAgain)
{
    // Read before close, because the server must later listen on the very same port for the second
    // attempt.
    const std::uint16_t port = server.serverPort();
    server.close();
    MakeConnection(port);
    const std::string connecting = "Connecting to 127.0.0.1:" + std::to_string(port) + "...\n";

    EXPECT_THAT(Printed([this] { Connect(); }), StartsWith(connecting + "Connection failed : "));
    EXPECT_FALSE(_connection->IsConnected());

    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
    EXPECT_EQ(Printed([this] { Connect(); }), connecting + "Connected\n");
    // A minute of silence must neither drop the connection nor log anything.
    engine.Advance(60s);
    EXPECT_TRUE(_connection->IsConnected());
    EXPECT_THAT(heard, ElementsAre("failed", "connected"));
    EXPECT_THAT(engine.log, IsEmpty());
}

// ThreadSanitizer may report Qt's own hand-over of a resolved name, as it cannot see the locks inside Qt.
TEST_F(Connection, AnAddressThatDoesNotAnswerTimesOutAfterFiveSeconds)
{
    // The system ignores callers once a listener's backlog is full.
    QTcpServer busy;
    busy.setListenBacklogSize(0);
    ASSERT_TRUE(busy.listen(QHostAddress::LocalHost));
    busy.pauseAccepting();
    // This socket takes up the listener's queue, so the connection under test gets no answer at
    // all instead of a refusal.
    QTcpSocket first;
    first.connectToHost(QHostAddress::LocalHost, busy.serverPort());
    ASSERT_TRUE(first.waitForConnected());

    MakeConnection(busy.serverPort());
    Connect();
    // 4.9 s stays below the limit and the following 0.2 s makes 5.1 s, which brackets the five
    // seconds.
    engine.Advance(4.9s);
    EXPECT_THAT(heard, IsEmpty());

    EXPECT_EQ(Printed([this] { engine.Advance(0.2s); }), "Connection Timout\n");
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(Connection, AHostNameIsLookedUp)
{
    MakeConnection(server.serverPort(), "localhost");
    Connect();
    EXPECT_THAT(heard, ElementsAre("connected"));

    MakeConnection(server.serverPort(), "no..such..name");
    EXPECT_THAT(Printed([this] { Connect(); }), HasSubstr("Cannot reach destination: "));
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(Connection, WhenTheServerHangsUpItsLastReplyArrivesAndTheRestNever)
{
    Open();
    SignOut(Noting<LogOutRes>("answered"));
    SignOut(Noting<LogOutRes>("unanswered"));
    // Settles the engine, so both requests are out before the server answers the first and hangs
    // up.
    HubReceives();

    const std::string printed = Printed([this] {
        hub->write(Frame(-1, LogOutRes{}));
        hub->disconnectFromHost();
    });

    EXPECT_EQ(printed, "No data to read. -> Disconnected\nOn Disconnected\n");
    EXPECT_THAT(heard, ElementsAre("answered", "disconnected"));
    EXPECT_FALSE(_connection->IsConnected());
    EXPECT_TRUE(engine.Logged("Server Disconnected"));
}

TEST_F(Connection, EachDisconnectIsReportedAndAClosedConnectionStaysClosed)
{
    Open();
    SignOut({});
    const std::string printed = Printed([] {
        _connection->Disconnect();
        EXPECT_FALSE(_connection->IsConnected());
    });
    EXPECT_EQ(printed, "Disconnecting...\nOn Disconnected\n");
    // Nothing settles between the request and Disconnect, so receiving frame 1 proves that closing
    // still delivers what was already handed over.
    EXPECT_EQ(HubReceives(), Frame(1, LogOutReq{}));

    // A second Disconnect is reported again, and the Connect after it must add no "connected".
    _connection->Disconnect();
    Connect();
    EXPECT_THAT(heard, ElementsAre("disconnected", "disconnected"));
}

TEST_F(Connection, CallbacksWaitForUpdateWhichAlsoRunsWhatTheyQueue)
{
    Open();
    // Undoes the fixture's DrainFor(this); otherwise the callbacks would run while the engine
    // settles and Update would have nothing left to show.
    _connection->DrainFor(nullptr);
    SignOut({this, [](const auto&) { _connection->Disconnect(); }});
    SignOut(Noting<LogOutRes>("second"));
    engine.Settle();
    HubSends(Frame(-1, LogOutRes{}) + Frame(-2, LogOutRes{}));
    EXPECT_THAT(heard, IsEmpty());

    // The first callback disconnects, which queues its report behind the second reply. One Update
    // runs all three, hence "second" before "disconnected".
    _connection->Update();

    EXPECT_THAT(heard, ElementsAre("second", "disconnected"));
}

TEST_F(Connection, TheQueueGoesOnPastACallbackThatThrowsOrHasLostItsOwner)
{
    Open();
    auto screen = std::make_unique<QObject>();
    // Four requests cover a throwing callback, one whose owner is gone, an empty one and a working
    // one. Only the last may be noted, and the exception must end up in the log.
    SignOut({this, [](const auto&) { throw std::runtime_error("a screen broke"); }});
    SignOut({screen.get(), [this](const auto&) { heard.push_back("orphan"); }});
    SignOut({});
    SignOut(Noting<LogOutRes>("last"));
    engine.Settle();
    // Destroyed after its request went out and before the reply comes in.
    screen.reset();

    HubSends(Frame(-1, LogOutRes{}) + Frame(-2, LogOutRes{}) + Frame(-3, LogOutRes{}) + Frame(-4, LogOutRes{}));

    EXPECT_THAT(heard, ElementsAre("last"));
    EXPECT_TRUE(engine.Logged("a screen broke"));
}

TEST_F(Connection, ACallbackMayDestroyItAndNothingMoreIsHeard)
{
    Open();
    // The connection is destroyed from inside its own callback. The second reply, the disconnect
    // report and a later request must then all pass without a sound.
    SignOut({this, [](const auto&) { _connection.reset(); }});
    SignOut(Noting<LogOutRes>("too late"));
    engine.Settle();

    EXPECT_EQ(Printed([this] { hub->write(Frame(-1, LogOutRes{}) + Frame(-2, LogOutRes{})); }), "");
    SignOut(Noting<LogOutRes>("no connection"));
    engine.Advance(60s);

    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(hub->state(), QTcpSocket::UnconnectedState);
}

TEST_F(Connection, AnUnsubscribedPushNoLongerArrives)
{
    struct Listener : ServerProxy {
        explicit Listener(std::uint16_t port)
            : ServerProxy("127.0.0.1", port)
        {
        }
        using ServerProxy::Subscribe, ServerProxy::Unsubscribe;

        Event<ForceLogout> kept, dropped;
    } listener(server.serverPort());
    listener.kept.Subscribe(this, [this](const auto&) { heard.push_back("kept"); });
    listener.dropped.Subscribe(this, [this](const auto&) { heard.push_back("dropped"); });
    // Registered in the opposite order to the handlers above; the first push is heard as
    // "dropped", "kept", so this order decides.
    listener.Subscribe(listener.dropped);
    listener.Subscribe(listener.kept);
    listener.DrainFor(this);
    listener.Connect();
    engine.Settle();
    // The listener is not made by the fixture, so its server side has to be fetched here before
    // HubSends can use it.
    hub = server.nextPendingConnection();
    ASSERT_TRUE(hub);
    hub->setSocketOption(QTcpSocket::LowDelayOption, 1);

    HubSends(Frame(0, ForceLogout{}));
    listener.Unsubscribe(listener.dropped);
    engine.Settle();
    HubSends(Frame(0, ForceLogout{}));

    EXPECT_THAT(heard, ElementsAre("dropped", "kept", "kept"));
}

} // namespace
