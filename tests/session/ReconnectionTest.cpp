/*
 * Checks how a session recovers from a lost connection: when the client tries again, what it
 * announces, and what is replaced or carried over. Each reconnect walks the chain again and brings
 * a fresh snapshot and configuration, so the tests change the hub's data in between and look for
 * the result.
 */
#include "SessionFixture.h"

#include "messages/hub/SocialFeed.h"

using namespace nimbo;
using namespace testing;

namespace {

using Reconnection = SessionFixture;

TEST_F(Reconnection, EveryKindOfDropIsFollowedByOneReconnect)
{
    Hear(SessionEvents::Interrupted, "interrupted");
    Hear(SessionEvents::ConnectionLost, "lost");
    Hear(NetworkManager::OnSocialFeedEventHappened, "push");
    EnterMainScene();
    // Set once play has begun: the reconnects below get this answer and must carry on regardless.
    standIn.version.Result = VersionCheckResults::ForceUpdate;

    const std::function<void()> drops[]{
        [this] { hub.DropConnections(); },
        [this] { hub.SendRaw(QByteArray(8, '\xff')); },
    };
    for (const auto& drop : drops) {
        heard.clear();
        drop();
        engine.Advance(1.4s);
        EXPECT_THAT(heard, ElementsAre("interrupted", "Disconnected", "lost"));
        EXPECT_FALSE(NetworkManager::IsConnected());

        Player().Nickname += '!';
        // The reconnect falls between 1.4 s and 1.6 s after the drop. The new nickname proves that
        // a fresh snapshot was taken.
        engine.Advance(0.2s);
        EXPECT_EQ(NetworkManager::ActiveUser->Nickname, Player().Nickname) << "an update does not interrupt play";
        hub.Push(SocialFeedEventHappened{});
        engine.Advance(5s);
        EXPECT_EQ(Times("Connecting"), 1);
        EXPECT_EQ(Times("push"), 1);
    }
}

TEST_F(Reconnection, AHubThatRefusesIsTriedTwiceASecond)
{
    Hear(SessionEvents::Interrupted, "interrupted");
    hub.RefuseConnections();
    StartApp();
    engine.Advance(20.2s);
    // One attempt at the start and 40 more at half-second steps up to 20 s. No session was
    // established, so nothing counts as interrupted.
    EXPECT_EQ(Times("Connecting"), 41);
    EXPECT_EQ(Times("interrupted"), 0);

    hub.AcceptConnections();
    engine.Advance(0.5s);
    EXPECT_TRUE(NetworkManager::IsConnected());
}

TEST_F(Reconnection, EachConfigurationReplacesThePingLoop)
{
    EnterMainScene();
    // In 61 s an interval of 30 fits twice and one of 10 six times, while 0 stops the pings. A
    // loop left over from the previous round would add to these counts.
    for (const auto& [interval, pings] : {std::pair(30, 2U), {10, 6U}, {0, 0U}}) {
        standIn.configs.PingInterval = interval;
        Reconnect();
        hub.ForgetReceived();
        engine.Advance(61s);
        EXPECT_EQ(hub.Received<PingReq>().size(), pings) << interval;
    }
}

TEST_F(Reconnection, WorkWaitsForTheSessionAndEndsWithItsOwner)
{
    const auto defer = [this](Owner owner, const char* name) {
        NetworkManager::DoSomethingAfterConnected({owner, [this, name] { heard.push_back(name); }});
    };
    EnterMainScene();
    defer(&engine, "now");
    EXPECT_EQ(Times("now"), 1);

    hub.DropConnections();
    engine.Settle();
    defer(&engine, "later");
    // The owner is destroyed at the end of this statement, so its work is dropped before the
    // session returns.
    defer(std::make_unique<QObject>().get(), "orphan");
    engine.Advance(1s);
    EXPECT_EQ(Times("later"), 0);

    engine.Advance(1s);
    // The waiting work ran when the session came back; this further session must not run it again.
    Reconnect();
    EXPECT_EQ(Times("later"), 1);
    EXPECT_EQ(Times("orphan"), 0);
}

TEST_F(Reconnection, ASnapshotWithoutAPopUpKeepsTheEarlierOne)
{
    Record<PopUp> announced = PopUp{.Id = 5};
    standIn.snapshotParts.push_back([&](standin::Account&, AuthenticateRes& res) { res.PopUp = announced; });
    hub.Hold<GetGameConfigsReq>();
    StartApp();

    announced = nullptr;
    Reconnect();

    EXPECT_EQ(NetworkManager::Instance->popUp->Id, 5);
}

} // namespace
