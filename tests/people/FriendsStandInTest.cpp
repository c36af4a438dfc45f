#include "driver/TestEngine.h"
#include "messages/hub/Friends.h"
#include "standin/ScriptedClient.h"
#include "standin/StandIn.h"

#include <gmock/gmock.h>

using namespace nimbo;
using namespace standin;

namespace {

// Players who have registered, each with a user name of their own.
struct FriendsStandIn : testing::Test {
    // Makes a connected client a registered player by writing straight into its account. A client
    // that skips this stays a guest, which the search test needs for its refusal.
    ScriptedClient& Register(ScriptedClient& client, const QString& username)
    {
        Account& account = *standIn.accounts.Find(client.User().ID);
        account.IsVerified = true;
        account.Username = username;
        return client;
    }

    // Asks afresh on each call, so two calls in a row show the server's state at two moments and
    // not one saved list.
    static Records<Friend> List(ScriptedClient& client) { return client.Ask<GetFriendsRes>(GetFriendsReq{})->Friends; }

    // The events of the pushes that have reached this client so far, in order of arrival. Pushes
    // still on their way are missing, hence the settling before it is called.
    static std::vector<FriendshipEvents> Heard(const ScriptedClient& client)
    {
        std::vector<FriendshipEvents> events;
        for (const FriendshipStatusChanged& push : client.Pushes<FriendshipStatusChanged>())
            events.push_back(push.FriendshipEvents);
        return events;
    }

    TestEngine engine;
    StandIn standIn;
    ScriptedClient ali{standIn, "ali-device"};
    ScriptedClient sara{standIn, "sara-device"};
    int aliId = ali.User().ID;
    int saraId = sara.User().ID;
};

TEST_F(FriendsStandIn, OneFriendshipIsSeenFromEachSideAndOnlyTheOtherHearsOfIt)
{
    Register(ali, "ali");
    Register(sara, "sara");

    // The blanks and capitals are deliberate: " SARA " must still find the user name "sara".
    const auto found = ali.Ask<CanAddFriendNewRes>(CanAddFriendNewReq{.Data = " SARA "});
    ASSERT_TRUE(found->Result);
    EXPECT_EQ(found->FriendID, saraId);
    const auto added = ali.Ask<AddFriendRes>(AddFriendReq{.FriendID = saraId});
    ASSERT_TRUE(added->Result);
    EXPECT_EQ(added->Friend->FriendshipState, FriendshipState::WaitingForAnother);
    EXPECT_EQ(added->Friend->UserInfo->ID, saraId);
    const int friendshipId = added->Friend->FriendshipID;
    // One record gives two answers: the one who asked waits for another, the one asked sees a
    // request waiting for her.
    EXPECT_EQ(standIn.friendships.StateSeenBy(aliId, saraId), int(FriendshipState::WaitingForAnother));
    EXPECT_EQ(standIn.friendships.StateSeenBy(saraId, aliId), int(FriendshipState::WaitingForMe));

    ASSERT_EQ(List(sara).size(), 1);
    EXPECT_EQ(List(sara).At(0)->FriendshipState, FriendshipState::WaitingForMe);
    EXPECT_EQ(List(sara).At(0)->UserInfo->ID, aliId);
    EXPECT_EQ(List(sara).At(0)->FriendshipID, friendshipId);

    const auto accepted = sara.Ask<AcceptFriendRes>(AcceptFriendReq{.FriendID = aliId});
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->FriendShortInfo->ID, aliId);
    EXPECT_EQ(accepted->FriendshipID, friendshipId);
    EXPECT_EQ(List(ali).At(0)->FriendshipState, FriendshipState::Accepted);
    EXPECT_EQ(List(sara).At(0)->FriendshipState, FriendshipState::Accepted);

    // Ended and begun again, the pair keeps its record, and so its chat.
    ASSERT_TRUE(ali.Ask<RemoveFriendRes>(RemoveFriendReq{.FriendID = saraId}));
    EXPECT_TRUE(List(sara).empty());
    // A removed friendship has no state for either side to see, which reads as -1, yet its id
    // comes back when Sara asks next.
    EXPECT_EQ(standIn.friendships.StateSeenBy(saraId, aliId), -1);
    EXPECT_EQ(sara.Ask<AddFriendRes>(AddFriendReq{.FriendID = aliId})->Friend->FriendshipID, friendshipId);

    // The pushes are read only after this, when those set off by the requests above have been
    // delivered.
    engine.Settle();
    // Sara hears what Ali did, the first request and the removal. Her own acceptance and her own
    // later request are not echoed to her; they are the two events that Ali hears.
    EXPECT_THAT(Heard(sara), testing::ElementsAre(FriendshipEvents::Recieved, FriendshipEvents::Removed));
    EXPECT_THAT(Heard(ali), testing::ElementsAre(FriendshipEvents::Accepted, FriendshipEvents::Recieved));
    EXPECT_EQ(sara.Pushes<FriendshipStatusChanged>().front().UserInfo->ID, aliId);
    EXPECT_EQ(sara.Pushes<FriendshipStatusChanged>().front().FriendshipID, friendshipId);
}

TEST_F(FriendsStandIn, EveryRefusalOfASearchHasItsReason)
{
    // Never passed to Register, so this client can search for an existing name and still be
    // refused.
    ScriptedClient guest(standIn, "guest-device");
    Register(ali, "ali");
    Register(sara, "sara");
    ScriptedClient reza(standIn, "reza-device");
    Register(reza, "reza");
    const int rezaId = reza.User().ID;
    // Sets up the two relations that the table needs: Ali's request to Sara stays open, and Reza's
    // request to Ali is accepted.
    ASSERT_TRUE(ali.Ask<AddFriendRes>(AddFriendReq{.FriendID = saraId})->Result);
    ASSERT_TRUE(reza.Ask<AddFriendRes>(AddFriendReq{.FriendID = aliId})->Result);
    ASSERT_TRUE(ali.Ask<AcceptFriendRes>(AcceptFriendReq{.FriendID = rezaId}));

    // The open request between Ali and Sara gives the same reason whichever of them searches.
    // Searching for oneself counts as an invalid id, not as an unknown user, and an empty text
    // finds nobody.
    const struct {
        ScriptedClient* asker;
        QString searched;
        AddFriendError error;
    } cases[] = {
        {&ali, "nobody", AddFriendError::UserNotFound},  {&ali, "", AddFriendError::UserNotFound},
        {&ali, "reza", AddFriendError::FrindshipExist},  {&ali, "sara", AddFriendError::RequestedBefore},
        {&sara, "ali", AddFriendError::RequestedBefore}, {&guest, "sara", AddFriendError::IsNotRegistered},
        {&ali, "ali", AddFriendError::IdIsNotValid},
    };
    for (const auto& [asker, searched, error] : cases) {
        const auto reply = asker->Ask<CanAddFriendNewRes>(CanAddFriendNewReq{.Data = searched});
        EXPECT_FALSE(reply->Result) << searched.toStdString();
        EXPECT_EQ(reply->AddFriendError, error) << searched.toStdString();
    }

    // A block stands between the two for the blocked one too, and only the blocker lifts it.
    ASSERT_TRUE(reza.Ask<BlockFriendRes>(BlockFriendReq{.FriendID = aliId}));
    EXPECT_EQ(ali.Ask<CanAddFriendNewRes>(CanAddFriendNewReq{.Data = "reza"})->AddFriendError,
              AddFriendError::IdIsNotValid);
    EXPECT_EQ(standIn.friendships.StateSeenBy(aliId, rezaId), int(FriendshipState::Blocked));
    // The two refusals look different: a refused unblock has no reply at all, while a refused add
    // has one whose Result is false.
    EXPECT_FALSE(ali.Ask<UnBlockFriendRes>(UnBlockFriendReq{.FriendID = rezaId}));
    EXPECT_FALSE(ali.Ask<AddFriendRes>(AddFriendReq{.FriendID = rezaId})->Result);
    ASSERT_TRUE(reza.Ask<UnBlockFriendRes>(UnBlockFriendReq{.FriendID = aliId}));
    // The block covered the friendship without ending it, so lifting it brings back Accepted and
    // no new request is needed.
    EXPECT_EQ(standIn.friendships.StateSeenBy(aliId, rezaId), int(FriendshipState::Accepted));
}

TEST_F(FriendsStandIn, OnlyTheOneAskedAnswersARequest)
{
    Register(ali, "ali");
    Register(sara, "sara");
    ASSERT_TRUE(ali.Ask<AddFriendRes>(AddFriendReq{.FriendID = saraId})->Result);

    // Ali is the one who asked, so neither answer is his to give, and the request must still be
    // open for Sara to reject below.
    EXPECT_FALSE(ali.Ask<AcceptFriendRes>(AcceptFriendReq{.FriendID = saraId}));
    EXPECT_FALSE(ali.Ask<RejectFriendRes>(RejectFriendReq{.FriendID = saraId}));
    const auto rejected = sara.Ask<RejectFriendRes>(RejectFriendReq{.FriendID = aliId});
    ASSERT_TRUE(rejected);
    EXPECT_EQ(rejected->FriendID, aliId);
    EXPECT_TRUE(List(ali).empty());
    // The rejection left nothing between the two, so there is no friendship to remove.
    EXPECT_FALSE(sara.Ask<RemoveFriendRes>(RemoveFriendReq{.FriendID = aliId}));
}

TEST_F(FriendsStandIn, APlayerIsOnlineWhileConnected)
{
    // The client is a temporary that is destroyed at the end of this statement, which ends its
    // connection; only the id is kept.
    const int gone = ScriptedClient(standIn, "gone-device").User().ID;
    engine.Settle();

    // The reply carries states without ids, so they are matched by position. An id with no player
    // behind it must still take its place as Offline, or the states after it would shift to the
    // wrong players.
    const auto reply = ali.Ask<GetUsersStatusRes>(GetUsersStatusReq{.UsersId = {saraId, gone, 999999}});
    EXPECT_THAT(reply->UsersStatus, testing::ElementsAre(Status::Online, Status::Offline, Status::Offline));
}

} // namespace
