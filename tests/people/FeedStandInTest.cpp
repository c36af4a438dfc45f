#include "driver/NetworkPump.h"
#include "driver/TestEngine.h"
#include "messages/hub/Missions.h"
#include "messages/hub/SocialFeed.h"
#include "standin/ScriptedClient.h"
#include "standin/StandIn.h"
#include "standin/families/Feed.h"

#include <gmock/gmock.h>

namespace {

using namespace nimbo;
using standin::ScriptedClient;

struct FeedStandIn : testing::Test {
    standin::Account& AccountOf(const ScriptedClient& client) { return *standIn.accounts.Find(client.User().ID); }

    void Win(const ScriptedClient& winner, const ScriptedClient& loser, int gameId)
    {
        // No move is played: a room with both seats taken is finished at once, with the winner's
        // ID alone in the list.
        standin::Room room;
        room.terms.GameID = gameId;
        room.phase = standin::Room::Phase::Playing;
        room.seats = {{.player = standin::CardOf(AccountOf(winner))}, {.player = standin::CardOf(AccountOf(loser))}};
        standIn.rooms.Finish(room, {winner.User().ID});
        engine.Advance(100ms);
    }

    // The order matters: network is built on engine and the clients on standIn, and C++ destroys
    // them in reverse.
    TestEngine engine;
    NetworkPump network{engine};
    standin::StandIn standIn;
    ScriptedClient sara{standIn, "sara"};
    ScriptedClient omid{standIn, "omid"};
};

TEST_F(FeedStandIn, AWonGameIsToldOnlyToSubscribersWithLinksToTheWinnerAndTheGame)
{
    AccountOf(sara).Nickname = "Sara";
    ASSERT_TRUE(omid.Ask<SubscribeForSocialFeedRes>(SubscribeForSocialFeedReq{})->Result);
    EXPECT_EQ(standin::FeedSubscriberCount(standIn), 1);

    Win(sara, omid, 2);
    EXPECT_TRUE(sara.Pushes<SocialFeedEventHappened>().empty());
    const auto lines = omid.Pushes<SocialFeedEventHappened>();
    ASSERT_EQ(lines.size(), 1);
    const auto& line = lines.front().Event;
    ASSERT_EQ(line.size(), 3);
    EXPECT_EQ(line.At(0)->LocalisedText->En, "Sara");
    // A link is the section's name, an X and the ID, so game 2 gives "QuickMatchX2" below.
    EXPECT_EQ(line.At(0)->Action->ToLink(), QString("ProfileX%1").arg(sara.User().ID));
    EXPECT_EQ(line.At(1)->Action->Name, AppSectionsEnum::None);
    EXPECT_EQ(line.At(2)->LocalisedText->En, "Noughts & Crosses");
    EXPECT_EQ(line.At(2)->Action->ToLink(), "QuickMatchX2");

    ASSERT_TRUE(omid.Ask<UnsubscribeForSocialFeedRes>(UnsubscribeForSocialFeedReq{})->Result);
    Win(sara, omid, 3);
    // The earlier push is still counted, so 1 means that the second win was not heard.
    EXPECT_EQ(omid.Pushes<SocialFeedEventHappened>().size(), 1);
    EXPECT_EQ(standin::FeedSubscriberCount(standIn), 0);
}

TEST_F(FeedStandIn, ADrawOrAnUnknownGameIsNotTold)
{
    ASSERT_TRUE(omid.Ask<SubscribeForSocialFeedRes>(SubscribeForSocialFeedReq{})->Result);
    standin::Room draw;
    draw.terms.GameID = 2;
    draw.phase = standin::Room::Phase::Playing;
    draw.seats = {{.player = standin::CardOf(AccountOf(sara))}, {.player = standin::CardOf(AccountOf(omid))}};
    // Both players in the winners' list make it a draw.
    standIn.rooms.Finish(draw, {sara.User().ID, omid.User().ID});
    // This game has a clear winner, so only its unknown ID can keep the line back.
    Win(sara, omid, 99);
    EXPECT_TRUE(omid.Pushes<SocialFeedEventHappened>().empty());
}

} // namespace
