#include "standin/net/Faults.h"

#include "codec/Codec.h"
#include "driver/TestEngine.h"
#include "messages/hub/Resources.h"
#include "standin/ScriptedClient.h"
#include "standin/StandIn.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

using namespace nimbo;
using namespace standin;

namespace {

class FaultsTest : public testing::Test {
protected:
    // A fixed seed gives the same random draws in each run, so a failure can be repeated.
    FaultsTest() { hub.faults.Seed(7); }

    bool IsAnswered(int request)
    {
        engine.Settle();
        return client.ReplyTo(request).has_value();
    }

    TestEngine engine;
    StandIn standIn;
    FramedServer& hub = standIn.hub;
    ScriptedClient client{standIn, "faulty-device"};
};

TEST_F(FaultsTest, NilIsARefusalThatTheHandlerNeverSees)
{
    int handled = 0;
    hub.On<GetUserResourceReq>([&](Client&, const GetUserResourceReq&) {
        ++handled;
        return GetUserResourceRes{.Resource = ResourceInfo{.Coin = 3}};
    });
    hub.faults.nullChance = 1;
    EXPECT_FALSE(client.Ask<GetUserResourceRes>(GetUserResourceReq{}));

    hub.faults.Off();
    EXPECT_EQ(client.Ask<GetUserResourceRes>(GetUserResourceReq{})->Resource->Coin, 3);
    // Two requests were sent and the refused one never got as far as the handler, so the count is
    // 1 and not 2.
    EXPECT_EQ(handled, 1);
}

TEST_F(FaultsTest, AnOvertakenReplyWaitsForTheNextOneOrTwoSeconds)
{
    hub.faults.reorderChance = 1;
    const int first = client.Send(GetUserResourceReq{});
    EXPECT_FALSE(IsAnswered(first));

    hub.faults.Off();
    const int second = client.Send(GetUserResourceReq{});
    // The second reply frees the first, without the test advancing the clock.
    EXPECT_TRUE(IsAnswered(second));
    EXPECT_TRUE(IsAnswered(first));

    hub.faults.reorderChance = 1;
    const int alone = client.Send(GetUserResourceReq{});
    engine.Advance(1.9s);
    EXPECT_FALSE(IsAnswered(alone));
    // 1.9s + 0.2s = 2.1s, just past the two seconds for which a reply with no successor is held.
    engine.Advance(0.2s);
    EXPECT_TRUE(IsAnswered(alone));
}

TEST_F(FaultsTest, ADelayedReplyComesWithinTheLongestDelay)
{
    hub.faults.delayChance = 1;
    hub.faults.maxDelay = 8s;
    const int request = client.Send(GetUserResourceReq{});
    engine.Advance(8s);
    EXPECT_TRUE(IsAnswered(request));
}

TEST_F(FaultsTest, AHollowReplyLacksOneMemberAndStillTravels)
{
    hub.On<GetUserResourceReq>(
        [](Client&, const GetUserResourceReq&) { return GetUserResourceRes{.Resource = ResourceInfo{.Coin = 3}}; });
    hub.faults.hollowChance = 1;
    const auto reply = client.Ask<GetUserResourceRes>(GetUserResourceReq{});
    ASSERT_TRUE(reply);
    // Its one member is a record, whose only empty form is nil.
    EXPECT_FALSE(reply->Resource);
}

TEST(MadeMessages, EveryPushCanBeMadeWithZeroOrRandomMembersAndTravels)
{
    const QStringList names = PushClassNames();
    EXPECT_THAT(names, testing::IsSupersetOf(
                           {"common.nimbo.ForceLogout", "common.nimbo.FindMatchUpdate", "common.chat.Banned"}));
    EXPECT_TRUE(names.filter(QRegularExpression("(Req|Res)$")).isEmpty());

    QRandomGenerator random(3);
    for (const QString& name : names) {
        // The null source gives zero members. The generator comes three times because each use
        // goes on from its last state and so draws other values. The cast is needed because all
        // elements of a braced list must have one type.
        for (QRandomGenerator* source : {static_cast<QRandomGenerator*>(nullptr), &random, &random, &random}) {
            const Union<Message> message = MakeMessage(name, source);
            ASSERT_TRUE(message) << name.toStdString();
            // Comparing encoded bytes needs no equality operator on the messages, and a member
            // lost in decoding shows up as a difference.
            EXPECT_EQ(wire::Encode(wire::Decode<Union<Message>>(wire::Encode(message))), wire::Encode(message))
                << name.toStdString();
        }
    }
}

} // namespace
