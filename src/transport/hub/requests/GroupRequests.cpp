/*
 * Sends the requests about groups, their members and moderators, and about entering and leaving
 * public groups. The methods keep no record of groups or membership, so whoever calls them has to
 * update its own state from the reply. All but one take a reply from the caller;
 * SendExitedPublicGroup supplies an empty one.
 */
#include "messages/hub/Groups.h"
#include "transport/hub/requests/Send.h"

using namespace nimbo;

void HubRequests::GetGroups(Reply<GetGroupsRes> reply)
{
    Send(GetGroupsReq{}, std::move(reply));
}

void HubRequests::CreateGroup(const Text& name, int icon, const List<int>& userIds, Reply<CreateGroupRes> reply)
{
    // No ID is set, so the field keeps its default, as the group has no identifier yet. EditGroup
    // fills the same Group type with the ID of an existing group.
    Send(CreateGroupReq{.Group = Group{.Name = name, .Icon = icon}, .UserIds = userIds}, std::move(reply));
}

void HubRequests::EditGroup(int id, const Text& name, int icon, Reply<EditGroupRes> reply)
{
    // Name and icon are both sent whenever one of them changes, so the caller passes the current
    // value of the other. Members are not part of this request.
    Send(EditGroupReq{.Group = Group{.ID = id, .Name = name, .Icon = icon}}, std::move(reply));
}

void HubRequests::GetGroupMembers(int groupID, Reply<GetGroupMembersRes> reply)
{
    Send(GetGroupMembersReq{.GroupID = groupID}, std::move(reply));
}

void HubRequests::AddGroupMembers(const List<int>& userIds, int groupID, const Text& groupName,
                                  Reply<AddGroupMemberRes> reply)
{
    // The group's name travels with its identifier here, while RemoveGroupMembers sends the
    // identifier alone.
    Send(AddGroupMemberReq{.GroupID = groupID, .GroupName = groupName, .UserIds = userIds}, std::move(reply));
}

void HubRequests::RemoveGroupMembers(int groupID, const List<int>& userIds, Reply<RemoveGroupMemberRes> reply)
{
    Send(RemoveGroupMemberReq{.GroupID = groupID, .UserIds = userIds}, std::move(reply));
}

void HubRequests::AcceptGroupMembership(int groupID, Reply<AcceptGroupMembershipRes> reply)
{
    Send(AcceptGroupMembershipReq{.GroupID = groupID}, std::move(reply));
}

void HubRequests::RejectGroupMembership(int groupID, Reply<RejectGroupMembershipRes> reply)
{
    Send(RejectGroupMembershipReq{.GroupID = groupID}, std::move(reply));
}

void HubRequests::LeaveGroup(int groupID, Reply<LeaveGroupRes> reply)
{
    Send(LeaveGroupReq{.GroupID = groupID}, std::move(reply));
}

void HubRequests::GetGroupOpenRooms(int groupID, Reply<GetGroupOpenRoomsRes> reply)
{
    Send(GetGroupOpenRoomsReq{.GroupID = groupID}, std::move(reply));
}

void HubRequests::AddGroupModerator(int groupID, int userID, Reply<AddGroupModeratorRes> reply)
{
    Send(AddGroupModeratorReq{.GroupID = groupID, .UserID = userID}, std::move(reply));
}

void HubRequests::RemoveGroupModerator(int groupID, int userID, Reply<RemoveGroupModeratorRes> reply)
{
    Send(RemoveGroupModeratorReq{.GroupID = groupID, .UserID = userID}, std::move(reply));
}

void HubRequests::BlockGroupMember(int groupID, int userID, Reply<BlockGroupMemberRes> reply)
{
    // The message declares UserID before GroupID, the reverse of the parameters. The moderator
    // requests above use the other order, so the field names matter when one method is copied from
    // another.
    Send(BlockGroupMemberReq{.UserID = userID, .GroupID = groupID}, std::move(reply));
}

void HubRequests::UnBlockGroupMember(int groupID, int userID, Reply<UnBlockGroupMemberRes> reply)
{
    Send(UnBlockGroupMemberReq{.UserID = userID, .GroupID = groupID}, std::move(reply));
}

void HubRequests::SendGetPublicGroupGroupsOnlineUsers(Reply<GetPublicGroupsOnlineUsersCountRes> reply)
{
    Send(GetPublicGroupsOnlineUsersCountReq{}, std::move(reply));
}

void HubRequests::SendEnteredPublicGroup(int publicGroupId, Reply<EnteredPublicGroupRes> reply)
{
    Send(EnteredPublicGroupReq{.GroupID = publicGroupId}, std::move(reply));
}

void HubRequests::SendExitedPublicGroup(int publicGroupId)
{
    // An empty Reply ignores whatever comes back. Its type is spelled out because Send deduces Res
    // from this argument, and a bare {} would give it nothing to deduce from.
    Send(ExitedPublicGroupReq{.GroupID = publicGroupId}, Reply<ExitedPublicGroupRes>());
}
