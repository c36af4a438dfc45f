/*
 * Answers the hub's requests about groups and keeps some talk going in the public ones. A private
 * group stores a status for each member: an invited player stands as Received until they accept or
 * reject. Requests about an existing private group pass through GroupOf, MemberOf or
 * AdministeredBy, which throw a Refusal before anything is changed; the handlers then edit the
 * shared `standIn.groups` and push the news to the players concerned. Who is in a public group is
 * worked out afresh from its chat channel and the live connections. ChatInPublicGroups posts into
 * those same channels, so both sides must derive the channel number through PublicChannelOf.
 */
#include "messages/hub/Groups.h"

#include "engine/Clock.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/families/Groups.h"

#include <zlib.h>

#include <QTimer>

#include <array>
#include <set>

using namespace nimbo;

namespace standin {
namespace {

using Private = Groups::Private;

// A member's status is stored as a plain number, so the code below compares it with
// `int(Accepted)` or `int(Received)`.
constexpr auto Accepted = GroupMembershipStatuses::Accepted;
constexpr auto Received = GroupMembershipStatuses::Received;

// A public group's chat channel, named as the app names it.
int PublicChannelOf(int groupId)
{
    // Group 7 gives the text "7Public", whose CRC-32 is the channel number. The text must match
    // the app's byte for byte, or the two would end up in different channels.
    const QByteArray name = (QString::number(groupId) + "Public").toUtf8();
    // The checksum is unsigned and the channel number is signed, so a checksum of 2^31 or more
    // comes out negative.
    return static_cast<std::int32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(name.constData()), uInt(name.size())));
}

// The players signed in to the hub now.
std::set<int> OnlineAccounts(StandIn& standIn)
{
    // A set, because one player may have several connections open and must still appear once.
    std::set<int> online;
    for (const Client* client : standIn.hub.Clients()) {
        // `accounts.Of` throws for a connection that has not signed in. It is caught for each
        // client separately, so that one such connection does not fail the answer for everybody.
        try {
            online.insert(standIn.accounts.Of(*client).ID);
        } catch (const Refusal&) {
        }
    }
    return online;
}

// Each public group with the players whose live connections are in its chat.
Records<PublicGroupInfo> PublicGroupsNow(StandIn& standIn)
{
    // Taken once before the loop, so that all groups are measured against the same set of online
    // players.
    const std::set<int> online = OnlineAccounts(standIn);
    Records<PublicGroupInfo> groups = Records<PublicGroupInfo>::Empty();
    for (const PublicGroup& group : standIn.groups.publicGroups) {
        PublicGroupInfo info;
        // Copies just the PublicGroup part of the record; the list of online players is filled in
        // below.
        static_cast<PublicGroup&>(info) = group;
        std::set<int> counted;
        info.OnlinePlayersID = List<int>::Empty();
        for (const ShortUserInfo& card : standIn.channels.Members(PublicChannelOf(group.ID))) {
            // The channel may list a player who has no live connection, or the same player twice.
            // The first test drops the former, and `insert(...).second` is false for the latter.
            // With members 4, 9, 4 and only 4 online, the list is just 4.
            if (online.contains(card.ID) && counted.insert(card.ID).second)
                info.OnlinePlayersID.Edit().push_back(card.ID);
        }
        groups.Edit().emplace_back(std::move(info));
    }
    return groups;
}

// Lists the player's private groups with the player's own status in each, so an unanswered
// invitation can be told from a membership. `member` is used unchecked, which relies on
// `groups.Of` giving only groups that hold an entry for the player.
GetGroupsRes GroupList(StandIn& standIn, Client& client)
{
    const int me = standIn.accounts.Of(client).ID;
    GetGroupsRes reply{.Groups = Records<LongGroupInfo>::Empty(), .PublicGroups = PublicGroupsNow(standIn)};
    for (const Private* group : standIn.groups.Of(me)) {
        const Groups::Member* member = group->Of(me);
        LongGroupInfo info;
        info.ID = group->ID;
        info.Name = group->Name;
        info.Icon = group->Icon;
        info.MembershipStatus = static_cast<GroupMembershipStatuses>(member->Status);
        info.MembershipTypes = static_cast<GroupMembershipTypes>(member->Type);
        reply.Groups.Edit().emplace_back(std::move(info));
    }
    return reply;
}

// Turns an unknown id into a Refusal, so callers can use the reference without a check.
Private& GroupOf(StandIn& standIn, int groupId)
{
    if (Private* group = standIn.groups.Find(groupId))
        return *group;
    throw Refusal("No such group");
}

// The group, where the player is a member.
Private& MemberOf(StandIn& standIn, const Account& account, int groupId)
{
    Private& group = GroupOf(standIn, groupId);
    const Groups::Member* member = group.Of(account.ID);
    // An entry alone is not enough: an invited player who has not accepted yet is refused as well.
    if (!member || member->Status != int(Accepted))
        throw Refusal("Not a member of the group");
    return group;
}

// Looks the group up and refuses a player who is not its admin. Editing the group, adding members
// and removing them all depend on this check.
Private& AdministeredBy(StandIn& standIn, const Account& account, int groupId)
{
    Private& group = GroupOf(standIn, groupId);
    if (!group.IsAdmin(account.ID))
        throw Refusal("Only the admin may change the group");
    return group;
}

// Invites those of the ids who are the admin's friends and not yet in the group, and tells each of them.
void Invite(StandIn& standIn, const Account& admin, Private& group, const List<int>& userIds)
{
    for (const int id : userIds) {
        const Account* other = standIn.accounts.Find(id);
        // The friendship must be accepted; a request that is still waiting does not count.
        const bool friends = standIn.friendships.StateSeenBy(admin.ID, id) == int(FriendshipState::Accepted);
        // `groups.Invite` changes the group, so it has to stay last: the tests before it cut the
        // chain short for unknown, deleted or unbefriended players. When it returns false nothing
        // was added, and the player gets no push.
        if (!other || other->Deleted || !friends || !standIn.groups.Invite(group, id))
            continue;
        standIn.hub.PushTo(id, GroupStatusChangedPersonalEvent{.GroupID = group.ID,
                                                               .GroupName = group.Name,
                                                               .Status = GroupPersonalEvent::Received});
    }
}

// Tells the group's members, but not the one who made the change.
void TellMembers(StandIn& standIn, const Private& group, int actorId, GroupPublicEvent event,
                 const List<int>& userIds = List<int>::Empty())
{
    // Built once and sent alike to each receiver. `userIds` is filled when members are removed,
    // where the actor is not the one the news is about.
    const GroupStatusChangedPublicEvent push{
        .GroupID = group.ID, .UserID = actorId, .UserIds = userIds, .Status = event};
    for (const Groups::Member& member : group.Members) {
        // Invited players who have not accepted yet hear nothing of what goes on in the group.
        if (member.PlayerID != actorId && member.Status == int(Accepted))
            standIn.hub.PushTo(member.PlayerID, push);
    }
}

// Creates the group and invites the chosen friends. Ids that Invite passes over do not make the
// creation fail.
CreateGroupRes Create(StandIn& standIn, Client& client, const CreateGroupReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    // A name of two characters is answered with a false result and no specific error, whereas
    // EditGroupReq throws a Refusal for the same name.
    if (!request.Group || request.Group->Name.size() < 3)
        return {.Result = false};
    const int limit = standIn.configs.NormalAccountLimits->MaxGroupCount;
    // The limit counts groups the player administers, not those they merely belong to, and VIP
    // players are exempt. With a limit of 3, a player who runs two groups may create a third, but
    // not a fourth.
    if (!account.Resource->IsVip() && standIn.groups.AdministeredBy(account.ID) >= limit)
        return {.Result = false, .Error = CreateGroupError::VipAccountNeeded};
    Private& group = standIn.groups.Create(account.ID, request.Group->Name, request.Group->Icon);
    // The group has to exist first, since the invitations are stored in it and the push carries
    // its id.
    Invite(standIn, account, group, request.UserIds);
    return {.Result = true, .GroupID = group.ID};
}

// Shows the member list to accepted members only. The list itself includes invited players, told
// apart by their status.
GetGroupMembersRes Members(StandIn& standIn, Client& client, const GetGroupMembersReq& request)
{
    const Private& group = MemberOf(standIn, standIn.accounts.Of(client), request.GroupID);
    GetGroupMembersRes reply{.GroupMembers = Records<GroupMember>::Empty()};
    for (const Groups::Member& member : group.Members) {
        const Account* account = standIn.accounts.Find(member.PlayerID);
        // The group may still hold an entry for an account that is gone or deleted; it is left out
        // of the answer.
        if (!account || account->Deleted)
            continue;
        reply.GroupMembers.Edit().emplace_back(
            GroupMember{.UserInfo = CardOf(*account),
                        .MembershipStatus = static_cast<GroupMembershipStatuses>(member.Status),
                        .MembershipTypes = static_cast<GroupMembershipTypes>(member.Type)});
    }
    return reply;
}

// The rooms posted in the group's chat that still wait for players: any player's in a public group, played in the
// normal mode; an accepted member's in a private group, which only its members may ask for, played among friends.
GetGroupOpenRoomsRes OpenRooms(StandIn& standIn, Client& client, const GetGroupOpenRoomsReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    const bool isPublic = std::ranges::any_of(standIn.groups.publicGroups,
                                              [&](const PublicGroup& group) { return group.ID == request.GroupID; });
    // MemberOf runs only for a private group and refuses outsiders there. For a public group the
    // pointer stays null, so `posted` must test `isPublic` before it touches `group`.
    const Private* group = isPublic ? nullptr : &MemberOf(standIn, account, request.GroupID);
    const auto posted = [&](const Room& room) {
        if (!isPublic) {
            // The room's owner is looked up at each request, so a room drops out of the list once
            // its owner is no longer an accepted member.
            const Groups::Member* owner = group->Of(room.terms.OwnerID);
            return room.terms.GameMode == GameMode::Friendly && owner && owner->Status == int(Accepted);
        }
        return room.terms.GameMode == GameMode::Normal;
    };
    GetGroupOpenRoomsRes reply{.Rooms = Records<GameRoomInfo>::Empty()};
    for (const Room* room : standIn.rooms.All()) {
        // The group id and the room's state are tested before `posted`, which judges the game mode
        // and the owner. Quick matches and full rooms have no seat to offer through the chat.
        if (room->terms.GroupID == request.GroupID && room->phase == Room::Phase::Gathering && !room->isQuickMatch
            && !room->IsFull() && posted(*room))
            reply.Rooms.Edit().emplace_back(room->Info());
    }
    return reply;
}

} // namespace

// Registers the handlers on the hub. They hold `standIn` by reference, so it must outlive them.
void ServeGroups(StandIn& standIn)
{
    FramedServer& hub = standIn.hub;
    hub.On<GetGroupsReq>([&](Client& client, const GetGroupsReq&) { return GroupList(standIn, client); });
    hub.On<CreateGroupReq>(std::bind_front(Create, std::ref(standIn)));
    hub.On<EditGroupReq>([&](Client& client, const EditGroupReq& request) {
        if (!request.Group || request.Group->Name.size() < 3)
            throw Refusal("A group's name has at least three letters");
        Private& group = AdministeredBy(standIn, standIn.accounts.Of(client), request.Group->ID);
        group.Name = request.Group->Name;
        group.Icon = request.Group->Icon;
        return EditGroupRes{};
    });
    hub.On<AddGroupMemberReq>([&](Client& client, const AddGroupMemberReq& request) {
        const Account& account = standIn.accounts.Of(client);
        // The admin check is made while the arguments are evaluated, so a refused caller invites
        // nobody.
        Invite(standIn, account, AdministeredBy(standIn, account, request.GroupID), request.UserIds);
        return AddGroupMemberRes{};
    });
    hub.On<RemoveGroupMemberReq>([&](Client& client, const RemoveGroupMemberReq& request) {
        const Account& account = standIn.accounts.Of(client);
        Private& group = AdministeredBy(standIn, account, request.GroupID);
        // Told before the removal, while the players being removed are still in the group, so that
        // those who had accepted get the news too.
        TellMembers(standIn, group, account.ID, GroupPublicEvent::Removed, request.UserIds);
        for (const int id : request.UserIds) {
            // The admin's own id is skipped here; an admin goes by LeaveGroupReq, which announces
            // the end of the group.
            if (id != account.ID)
                standIn.groups.Remove(group, id);
        }
        return RemoveGroupMemberRes{};
    });
    hub.On<AcceptGroupMembershipReq>([&](Client& client, const AcceptGroupMembershipReq& request) {
        const Account& account = standIn.accounts.Of(client);
        Private& group = GroupOf(standIn, request.GroupID);
        const Groups::Member* member = group.Of(account.ID);
        // Only a waiting invitation can be accepted. A player who has accepted already is refused,
        // so the members are not told twice.
        if (!member || member->Status != int(Received))
            throw Refusal("No invitation to the group");
        standIn.groups.Accept(group, account.ID);
        TellMembers(standIn, group, account.ID, GroupPublicEvent::Accepted);
        return AcceptGroupMembershipRes{};
    });
    // Works on a waiting invitation only; someone who has accepted must leave instead. The other
    // members are not told.
    hub.On<RejectGroupMembershipReq>([&](Client& client, const RejectGroupMembershipReq& request) {
        const Account& account = standIn.accounts.Of(client);
        Private& group = GroupOf(standIn, request.GroupID);
        const Groups::Member* member = group.Of(account.ID);
        if (!member || member->Status != int(Received))
            throw Refusal("No invitation to the group");
        standIn.groups.Remove(group, account.ID);
        return RejectGroupMembershipRes{};
    });
    hub.On<LeaveGroupReq>([&](Client& client, const LeaveGroupReq& request) {
        const Account& account = standIn.accounts.Of(client);
        Private& group = MemberOf(standIn, account, request.GroupID);
        // Read before the removal, while the group still shows who its admin is. The leaving admin
        // makes the news GroupRemoved rather than Leaved.
        const bool removesGroup = group.IsAdmin(account.ID);
        // Must come before `Remove`, because TellMembers reads the group's member list.
        TellMembers(standIn, group, account.ID,
                    removesGroup ? GroupPublicEvent::GroupRemoved : GroupPublicEvent::Leaved);
        standIn.groups.Remove(group, account.ID);
        return LeaveGroupRes{};
    });
    hub.On<GetGroupMembersReq>(std::bind_front(Members, std::ref(standIn)));
    hub.On<GetGroupOpenRoomsReq>(std::bind_front(OpenRooms, std::ref(standIn)));
    hub.On<GetPublicGroupsOnlineUsersCountReq>([&](Client& client, const GetPublicGroupsOnlineUsersCountReq&) {
        // The result is not needed; the call is there to refuse a connection that has not signed
        // in.
        standIn.accounts.Of(client);
        return GetPublicGroupsOnlineUsersCountRes{.PublicGroupsOnlinePlayersCount = PublicGroupsNow(standIn)};
    });

    // The hub decides who may write in a public group. The answer is the stand-in's to set, for everyone alike.
    hub.On<EnteredPublicGroupReq>([&](Client& client, const EnteredPublicGroupReq&) {
        standIn.accounts.Of(client);
        return standIn.publicGroupEntry;
    });
    hub.On<ExitedPublicGroupReq>([&](Client& client, const ExitedPublicGroupReq&) {
        standIn.accounts.Of(client);
        return ExitedPublicGroupRes{};
    });
}

namespace {

// What the regulars say among all, in both of the players' languages.
const std::array Chatter{
    u8"سلام به همه! کسی پایه‌ی یه دست دوز هست؟",
    u8"Anyone up for Four in a Row?",
    u8"امروز سه تا برد پشت سر هم داشتم 😎",
    u8"GG everyone, that last quiz was close",
    u8"کی تو لیگ این هفته‌ست؟",
    u8"New here, hi all!",
};

// One text in this time over all public groups together, not one in each.
constexpr Seconds ChatterEvery = 20s;

// Posts one text, with the group, the speaker and the words all chosen from `turn`, so the talk
// rotates without chance.
void SaySomething(StandIn& standIn, int turn)
{
    const auto& regulars = standIn.regulars;
    // Both sizes are divisors below, so an empty list has to end the call here.
    if (regulars.empty() || standIn.groups.publicGroups.empty())
        return;
    // Alternates between the first two groups; with a single group the second remainder is 0. Turn
    // 8 goes to the first group with text 8 % 6 = 2. As the number of texts is even, the first of
    // two groups gets the texts with even indexes and the second the odd ones.
    const auto& group
        = standIn.groups.publicGroups[static_cast<std::size_t>(turn) % 2 % standIn.groups.publicGroups.size()];
    const nimbo::ShortUserInfo& sender = *regulars.begin()[turn % std::ssize(regulars)];
    standIn.channels.Say(PublicChannelOf(group.ID), sender,
                         QString::fromUtf8(Chatter[static_cast<std::size_t>(turn) % Chatter.size()]),
                         chat::Zones::Zone2);
}

} // namespace

// Fills the past of each public group's chat and then starts the timer for new texts.
void ChatInPublicGroups(StandIn& standIn)
{
    const QDateTime now = Clock::Instance->UtcNow();
    // Runs on across the groups, so the second group begins at text 4 instead of repeating the
    // first group's opening.
    int turn = 0;
    for (const auto& group : standIn.groups.publicGroups)
        for (int i = 0; i < 4 && !standIn.regulars.empty(); ++i, ++turn)
            standIn.channels.PutText(PublicChannelOf(group.ID),
                                     *standIn.regulars.begin()[turn % std::ssize(standIn.regulars)],
                                     QString::fromUtf8(Chatter[static_cast<std::size_t>(turn) % Chatter.size()]),
                                     now.addSecs(600 * (i - 4)), chat::Zones::Zone2);
    // Owned by `standIn`, which also is the connection's context, so the ticks stop when it is
    // destroyed. The lambda keeps its own copy of `turn` and goes on where the past texts ended:
    // after two groups, at 8.
    auto* timer = new QTimer(&standIn);
    QObject::connect(timer, &QTimer::timeout, &standIn, [&standIn, turn]() mutable { SaySomething(standIn, turn++); });
    timer->start(std::chrono::duration_cast<std::chrono::milliseconds>(ChatterEvery));
}

} // namespace standin
