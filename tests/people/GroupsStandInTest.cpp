/*
 * Sends group requests to StandIn through scripted clients and checks the replies, the pushes that
 * other clients receive and the state left behind. Each test starts from a fresh fixture with
 * three connected players and their friendships. A test usually lets one client act, settles the
 * engine so that pushes arrive, then asks again as another client to see the result from that
 * side. A refusal shows in one of two ways: some requests answer with a false Result, others with
 * a null record, so the checks differ accordingly.
 */
#include "chat/manager/ChatManager.h"
#include "driver/TestEngine.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "standin/ScriptedChatClient.h"
#include "standin/ScriptedClient.h"
#include "standin/StandIn.h"

#include <gmock/gmock.h>

using namespace nimbo;
using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int QuizId = 1;

// Three players: Ali is friends with Sara and Reza, who are not friends with each other.
struct GroupsStandIn : testing::Test {
    // The members are already built when this body runs, so the three IDs are valid here. Each
    // friendship is asked for by Ali and accepted from the other side, hence the swapped
    // arguments.
    GroupsStandIn()
    {
        for (const int friendId : {saraId, rezaId}) {
            standIn.friendships.Ask(aliId, friendId);
            standIn.friendships.Accept(friendId, aliId);
        }
    }

    static Record<CreateGroupRes> Create(ScriptedClient& client, const QString& name, List<int> invited = {})
    {
        return client.Ask<CreateGroupRes>(
            CreateGroupReq{.Group = Group{.Name = name, .Icon = 2}, .UserIds = std::move(invited)});
    }

    // Each of the player's groups as its name, membership and role.
    static QStringList Groups(ScriptedClient& client)
    {
        // An entry reads like "Chess club 0 1": the first number is the membership status, which
        // goes from 0 to 1 when an invitation is accepted, and the second is the role, 0 for the
        // admin and 1 for an ordinary member.
        QStringList seen;
        for (const Record<LongGroupInfo>& group : client.Ask<GetGroupsRes>(GetGroupsReq{})->Groups)
            seen << QString("%1 %2 %3")
                        .arg(group->Name)
                        .arg(int(group->MembershipStatus))
                        .arg(int(group->MembershipTypes));
        return seen;
    }

    // Keeps the order of arrival and any duplicates, so matching a single ID also proves that the
    // invitation was pushed just once.
    static std::vector<int> Invitations(const ScriptedClient& client)
    {
        std::vector<int> ids;
        for (const GroupStatusChangedPersonalEvent& push : client.Pushes<GroupStatusChangedPersonalEvent>())
            ids.push_back(push.GroupID);
        return ids;
    }

    // The declaration order matters: the clients need standIn to connect, and the IDs are read
    // from the clients. Destruction runs in reverse, so the clients go before standIn.
    TestEngine engine;
    StandIn standIn;
    ScriptedClient ali{standIn, "ali-device"};
    ScriptedClient sara{standIn, "sara-device"};
    ScriptedClient reza{standIn, "reza-device"};
    int aliId = ali.User().ID;
    int saraId = sara.User().ID;
    int rezaId = reza.User().ID;
};

} // namespace

TEST_F(GroupsStandIn, ACreatedGroupInvitesOnlyTheAdminsFriendsAndTellsEachOfThem)
{
    // An ID that cannot be invited does not fail the request: with 9999 in the list the group is
    // still created.
    const auto created = Create(ali, "Chess club", {saraId, rezaId, 9999});
    ASSERT_TRUE(created->Result);
    engine.Settle();
    EXPECT_THAT(Invitations(sara), ElementsAre(created->GroupID));
    ASSERT_EQ(sara.Pushes<GroupStatusChangedPersonalEvent>().front().GroupName, "Chess club");
    EXPECT_THAT(Groups(ali), ElementsAre("Chess club 1 0"));
    EXPECT_THAT(Groups(sara), ElementsAre("Chess club 0 1"));

    // Reza cannot bring Sara, who is not his friend.
    const auto rezas = Create(reza, "Night owls", {saraId});
    // Without settling first, the count below could pass merely because a second push had not
    // arrived yet.
    engine.Settle();
    EXPECT_TRUE(rezas->Result);
    EXPECT_EQ(sara.Pushes<GroupStatusChangedPersonalEvent>().size(), 1);
}

TEST_F(GroupsStandIn, ANameOfFewerThanThreeLettersOrAGroupBeyondTheLimitWithoutVipIsTurnedDown)
{
    // With a limit of 2, the refused "ab" takes no place, "one" passes with exactly three letters,
    // "two" fills the limit and "three" is refused.
    standIn.configs.NormalAccountLimits.Edit().MaxGroupCount = 2;
    EXPECT_FALSE(Create(ali, "ab")->Result);
    EXPECT_TRUE(Create(ali, "one")->Result);
    EXPECT_TRUE(Create(ali, "two")->Result);
    const auto third = Create(ali, "three");
    EXPECT_FALSE(third->Result);
    EXPECT_EQ(third->Error, CreateGroupError::VipAccountNeeded);

    // The same request that was just refused now passes, with Ali still holding two groups, so
    // only the VIP time makes the difference.
    standIn.accounts.Find(aliId)->Resource.Edit().VIPAccountDuration = 3600;
    EXPECT_TRUE(Create(ali, "three")->Result);
}

TEST_F(GroupsStandIn, AnInvitationIsAcceptedOrTurnedDownAndTheAdminsLeavingRemovesTheGroup)
{
    const int id = Create(ali, "Chess club", {saraId, rezaId})->GroupID;
    EXPECT_TRUE(sara.Ask<AcceptGroupMembershipRes>(AcceptGroupMembershipReq{.GroupID = id}));
    // The invitation is used up by the first acceptance, so a second one gets a null reply.
    EXPECT_FALSE(sara.Ask<AcceptGroupMembershipRes>(AcceptGroupMembershipReq{.GroupID = id}));
    EXPECT_TRUE(reza.Ask<RejectGroupMembershipRes>(RejectGroupMembershipReq{.GroupID = id}));
    EXPECT_THAT(Groups(sara), ElementsAre("Chess club 1 1"));
    EXPECT_THAT(Groups(reza), IsEmpty());

    // Two members remain because Reza's refusal took him off the list. Ali, the admin, comes
    // first, which puts Sara at index 1.
    const auto members = ali.Ask<GetGroupMembersRes>(GetGroupMembersReq{.GroupID = id});
    ASSERT_EQ(members->GroupMembers.size(), 2);
    EXPECT_EQ(members->GroupMembers.At(1)->UserInfo->ID, saraId);
    // Reading the members takes a place in the group, and editing it takes more than ordinary
    // membership: both requests get null replies.
    EXPECT_FALSE(reza.Ask<GetGroupMembersRes>(GetGroupMembersReq{.GroupID = id}));
    EXPECT_FALSE(sara.Ask<EditGroupRes>(EditGroupReq{.Group = Group{.ID = id, .Name = "Mine now"}}));

    EXPECT_TRUE(ali.Ask<LeaveGroupRes>(LeaveGroupReq{.GroupID = id}));
    engine.Settle();
    EXPECT_THAT(Groups(ali), IsEmpty());
    EXPECT_THAT(Groups(sara), IsEmpty());
    // Only the last public push is compared, so earlier ones about this group would not matter.
    // The emptiness check must come first, as back() needs an element.
    ASSERT_FALSE(sara.Pushes<GroupStatusChangedPublicEvent>().empty());
    EXPECT_EQ(sara.Pushes<GroupStatusChangedPublicEvent>().back().Status, GroupPublicEvent::GroupRemoved);
}

TEST_F(GroupsStandIn, PublicGroupsCountThePlayersWhoseConnectionsAreInTheirChat)
{
    const int privateId = Create(ali, "Chess club")->GroupID;
    const auto groups = ali.Ask<GetGroupsRes>(GetGroupsReq{});
    ASSERT_EQ(groups->PublicGroups.size(), 2);
    for (const Record<PublicGroupInfo>& group : groups->PublicGroups)
        EXPECT_NE(group->ID, privateId);
    EXPECT_THAT(groups->PublicGroups.At(0)->OnlinePlayersID, IsEmpty());

    const int first = groups->PublicGroups.At(0)->ID;
    {
        // Sara counts as online through this chat connection alone; she sends no group request.
        // Her card supplies the player ID that the counts then list.
        ScriptedChatClient saraChat(standIn);
        ASSERT_TRUE(saraChat.Join(ChatManager::GetPublicGroupChannelId(first), CardOf(*standIn.accounts.Find(saraId))));
        const auto counts = ali.Ask<GetPublicGroupsOnlineUsersCountRes>(GetPublicGroupsOnlineUsersCountReq{});
        EXPECT_THAT(counts->PublicGroupsOnlinePlayersCount.At(0)->OnlinePlayersID, ElementsAre(saraId));
        // The second group stays empty, which shows that a player is counted for the joined
        // channel and not for every public group.
        EXPECT_THAT(counts->PublicGroupsOnlinePlayersCount.At(1)->OnlinePlayersID, IsEmpty());
    }
}

TEST_F(GroupsStandIn, TheOpenRoomsAreThoseThatMembersHaveOpenedForTheGroupAndThatStillWait)
{
    const int id = Create(ali, "Chess club", {saraId})->GroupID;
    const auto opened = ali.Ask<CreateRoomRes>(
        CreateRoomReq{.GameID = QuizId, .GroupID = id, .GameMode = GameMode::Friendly, .Capacity = 2, .RoomTypeID = 0});
    ASSERT_TRUE(opened && opened->Info);
    // Sara is invited but has not accepted yet, so she gets a null reply and not an empty list.
    EXPECT_FALSE(sara.Ask<GetGroupOpenRoomsRes>(GetGroupOpenRoomsReq{.GroupID = id}));

    sara.Ask<AcceptGroupMembershipRes>(AcceptGroupMembershipReq{.GroupID = id});
    const auto rooms = sara.Ask<GetGroupOpenRoomsRes>(GetGroupOpenRoomsReq{.GroupID = id});
    ASSERT_EQ(rooms->Rooms.size(), 1);
    EXPECT_EQ(rooms->Rooms.At(0)->RoomID, opened->Info->RoomID);

    // The room holds 2 players: Ali is in it, and Sara's join fills it. It then drops out of the
    // list, while the reply itself is still a valid record.
    ASSERT_TRUE(sara.Ask<JoinToOpenRoomRes>(JoinToOpenRoomReq{.RoomID = opened->Info->RoomID})->Result);
    EXPECT_THAT(sara.Ask<GetGroupOpenRoomsRes>(GetGroupOpenRoomsReq{.GroupID = id})->Rooms, IsEmpty());
}

// Any player may ask for a public group's rooms, which are played in the normal mode.
TEST_F(GroupsStandIn, APublicGroupsOpenRoomsAreItsNormalRoomsForAnyone)
{
    const int id = standIn.groups.publicGroups.at(0).ID;
    const auto opened = ali.Ask<CreateRoomRes>(
        CreateRoomReq{.GameID = QuizId, .GroupID = id, .GameMode = GameMode::Normal, .Capacity = 2, .RoomTypeID = 0});
    ASSERT_TRUE(opened && opened->Info);
    // This room is created successfully in the same group, so its absence from the list below
    // comes from its mode and not from a failed request.
    const auto friendly = sara.Ask<CreateRoomRes>(
        CreateRoomReq{.GameID = QuizId, .GroupID = id, .GameMode = GameMode::Friendly, .Capacity = 2, .RoomTypeID = 0});
    ASSERT_TRUE(friendly && friendly->Info);

    const auto rooms = reza.Ask<GetGroupOpenRoomsRes>(GetGroupOpenRoomsReq{.GroupID = id});
    ASSERT_TRUE(rooms);
    ASSERT_EQ(rooms->Rooms.size(), 1);
    EXPECT_EQ(rooms->Rooms.At(0)->RoomID, opened->Info->RoomID);
    EXPECT_EQ(rooms->Rooms.At(0)->GameMode, GameMode::Normal);
    // The other public group has no rooms, which shows that the list is also filtered by group.
    EXPECT_THAT(
        reza.Ask<GetGroupOpenRoomsRes>(GetGroupOpenRoomsReq{.GroupID = standIn.groups.publicGroups.at(1).ID})->Rooms,
        IsEmpty());
}
