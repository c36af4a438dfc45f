/*
 * Defines the records and messages with which the app lists, creates, edits and staffs groups. A
 * request and its reply have neighbouring case numbers, such as 44 for GetGroupsReq and 45 for
 * GetGroupsRes, while GroupEdited and the two status events stand alone. Group, PublicGroup and
 * the records built on them have no case number and travel inside the messages. Case numbers,
 * field keys and enum values are the wire format, so both ends must agree before one changes.
 */
#pragma once

// Private and public groups, their members and their open rooms. What is said in them goes through the chat server.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

// Only declared here, so code that reads their fields must include the headers that define them.
struct GameRoomInfo;
struct ShortUserInfo;

WIRE_ENUM(CreateGroupError, std::int32_t, Ok = 0, VipAccountNeeded = 1)

// Received is an invitation, not yet a membership.
WIRE_ENUM(GroupMembershipStatuses, std::int32_t, Received = 0, Accepted = 1, Blocked = 2)

WIRE_ENUM(GroupMembershipTypes, std::int32_t, Admin = 0, Normal = 1, Moderator = 2)

WIRE_ENUM(GroupPersonalEvent, std::int32_t, Received = 0, Moderator = 1, Normal = 2)

WIRE_ENUM(GroupPublicEvent, std::int32_t, Accepted = 1, Rejected = 2, Blocked = 3, UnBlocked = 4, Removed = 5,
          Leaved = 6, GroupRemoved = 7)

struct Group {
    int ID{};
    Text Name;
    int Icon{}; // an ID among the configuration's GroupIcons

    WIRE_FIELDS(Group, (0, ID), (1, Name), (2, Icon))
};

// A group with the player's own standing in it.
struct LongGroupInfo : Group {
    GroupMembershipStatuses MembershipStatus{};
    // Zero is Admin, so a record built by hand with this left unset reads as an admin's.
    GroupMembershipTypes MembershipTypes{};

    // Base and derived fields share one set of keys; starting at 20 leaves 3 to 19 free for Group
    // to grow.
    WIRE_FIELDS(LongGroupInfo, (20, MembershipStatus), (21, MembershipTypes))
};

// Doesn't derive from Group: key 2 is an ID from another icon set, so the two records can't stand
// in for each other.
struct PublicGroup {
    int ID{};
    Text Name;
    int Avatar{}; // an ID among the configuration's PublicGroupIcons
    Record<LocaliseString> LocalisedName;

    WIRE_FIELDS(PublicGroup, (0, ID), (1, Name), (2, Avatar), (3, LocalisedName))
};

struct PublicGroupInfo : PublicGroup {
    List<int> OnlinePlayersID;

    WIRE_FIELDS(PublicGroupInfo, (20, OnlinePlayersID))
};

struct GroupMember {
    Record<ShortUserInfo> UserInfo;
    GroupMembershipStatuses MembershipStatus{};
    GroupMembershipTypes MembershipTypes{};

    WIRE_FIELDS(GroupMember, (0, UserInfo), (1, MembershipStatus), (2, MembershipTypes))
};

struct GetGroupsReq : Message {
    WIRE_CASE(GetGroupsReq, 44)
};

struct GetGroupsRes : Message {
    Records<LongGroupInfo> Groups;         // invitations included
    Records<PublicGroupInfo> PublicGroups; // the first is the live chat's, when that is enabled

    WIRE_CASE(GetGroupsRes, 45, (0, Groups), (1, PublicGroups))
};

struct CreateGroupReq : Message {
    // The nimbo:: is needed because the member has the type's own name and would otherwise change
    // what Group means inside the struct.
    Record<nimbo::Group> Group;
    List<int> UserIds; // the friends to invite

    WIRE_CASE(CreateGroupReq, 42, (0, Group), (1, UserIds))
};

struct CreateGroupRes : Message {
    bool Result{};
    int GroupID{};
    // A reply left at its defaults has Result false beside Ok, so success is read from Result, not
    // from here.
    CreateGroupError Error{};

    WIRE_CASE(CreateGroupRes, 43, (0, Result), (1, GroupID), (2, Error))
};

struct EditGroupReq : Message {
    // The whole record goes, so a change of name alone must still fill in ID and Icon, or they
    // stay 0.
    Record<nimbo::Group> Group;

    WIRE_CASE(EditGroupReq, 46, (0, Group))
};

// Has no fields, like several replies below: its arrival is all it tells.
struct EditGroupRes : Message {
    WIRE_CASE(EditGroupRes, 47)
};

struct GroupEdited : Message {
    Record<nimbo::Group> Group;

    WIRE_CASE(GroupEdited, 48, (0, Group))
};

struct AddGroupMemberReq : Message {
    int GroupID{};
    Text GroupName;
    List<int> UserIds;

    WIRE_CASE(AddGroupMemberReq, 49, (0, GroupID), (1, GroupName), (2, UserIds))
};

struct AddGroupMemberRes : Message {
    WIRE_CASE(AddGroupMemberRes, 50)
};

struct RemoveGroupMemberReq : Message {
    int GroupID{};
    List<int> UserIds;

    WIRE_CASE(RemoveGroupMemberReq, 51, (0, GroupID), (1, UserIds))
};

struct RemoveGroupMemberRes : Message {
    WIRE_CASE(RemoveGroupMemberRes, 52)
};

struct BlockGroupMemberReq : Message {
    // UserID comes first here but second in the moderator requests; both are ints, so the compiler
    // won't notice a swap.
    int UserID{};
    int GroupID{};

    WIRE_CASE(BlockGroupMemberReq, 53, (0, UserID), (1, GroupID))
};

struct BlockGroupMemberRes : Message {
    WIRE_CASE(BlockGroupMemberRes, 54)
};

struct UnBlockGroupMemberReq : Message {
    int UserID{};
    int GroupID{};

    WIRE_CASE(UnBlockGroupMemberReq, 55, (0, UserID), (1, GroupID))
};

struct UnBlockGroupMemberRes : Message {
    WIRE_CASE(UnBlockGroupMemberRes, 56)
};

struct AddGroupModeratorReq : Message {
    int GroupID{};
    int UserID{};

    WIRE_CASE(AddGroupModeratorReq, 59, (0, GroupID), (1, UserID))
};

struct AddGroupModeratorRes : Message {
    WIRE_CASE(AddGroupModeratorRes, 60)
};

struct RemoveGroupModeratorReq : Message {
    int GroupID{};
    int UserID{};

    WIRE_CASE(RemoveGroupModeratorReq, 61, (0, GroupID), (1, UserID))
};

struct RemoveGroupModeratorRes : Message {
    WIRE_CASE(RemoveGroupModeratorRes, 62)
};

// Like RejectGroupMembershipReq and LeaveGroupReq, it has no user ID, so it can only speak for its
// sender.
struct AcceptGroupMembershipReq : Message {
    int GroupID{};

    WIRE_CASE(AcceptGroupMembershipReq, 63, (0, GroupID))
};

struct AcceptGroupMembershipRes : Message {
    WIRE_CASE(AcceptGroupMembershipRes, 64)
};

struct RejectGroupMembershipReq : Message {
    int GroupID{};

    WIRE_CASE(RejectGroupMembershipReq, 65, (0, GroupID))
};

struct RejectGroupMembershipRes : Message {
    WIRE_CASE(RejectGroupMembershipRes, 66)
};

struct LeaveGroupReq : Message {
    int GroupID{};

    WIRE_CASE(LeaveGroupReq, 67, (0, GroupID))
};

struct LeaveGroupRes : Message {
    WIRE_CASE(LeaveGroupRes, 68)
};

struct GetGroupMembersReq : Message {
    int GroupID{};

    WIRE_CASE(GetGroupMembersReq, 69, (0, GroupID))
};

// Doesn't name the group, so the caller must remember which GroupID it asked about.
struct GetGroupMembersRes : Message {
    Records<GroupMember> GroupMembers;

    WIRE_CASE(GetGroupMembersRes, 70, (0, GroupMembers))
};

struct GetGroupOpenRoomsReq : Message {
    int GroupID{};

    WIRE_CASE(GetGroupOpenRoomsReq, 75, (0, GroupID))
};

struct GetGroupOpenRoomsRes : Message {
    Records<GameRoomInfo> Rooms;

    WIRE_CASE(GetGroupOpenRoomsRes, 76, (0, Rooms))
};

struct EnteredPublicGroupReq : Message {
    int GroupID{};

    WIRE_CASE(EnteredPublicGroupReq, 129, (0, GroupID))
};

struct EnteredPublicGroupRes : Message {
    bool ChatIsEnabled{};
    Text ErrorMessage; // shown in place of the input when the player may not write
    bool VipButton{};
    bool AdWatchButton{};

    WIRE_CASE(EnteredPublicGroupRes, 130, (0, ChatIsEnabled), (1, ErrorMessage), (2, VipButton), (3, AdWatchButton))
};

struct ExitedPublicGroupReq : Message {
    int GroupID{};

    WIRE_CASE(ExitedPublicGroupReq, 131, (0, GroupID))
};

struct ExitedPublicGroupRes : Message {
    WIRE_CASE(ExitedPublicGroupRes, 132)
};

struct GetPublicGroupsOnlineUsersCountReq : Message {
    WIRE_CASE(GetPublicGroupsOnlineUsersCountReq, 133)
};

struct GetPublicGroupsOnlineUsersCountRes : Message {
    // No count is sent as a number: a group's count is the length of its OnlinePlayersID, so three
    // IDs mean three players online.
    Records<PublicGroupInfo> PublicGroupsOnlinePlayersCount;

    // The one field has key 1, where the other messages here start at 0.
    WIRE_CASE(GetPublicGroupsOnlineUsersCountRes, 134, (1, PublicGroupsOnlinePlayersCount))
};

// Pushed to the player it concerns. The app takes every one as an invitation.
struct GroupStatusChangedPersonalEvent : Message {
    int GroupID{};
    Text GroupName;
    GroupPersonalEvent Status{};

    WIRE_CASE(GroupStatusChangedPersonalEvent, 57, (0, GroupID), (1, GroupName), (2, Status))
};

struct GroupStatusChangedPublicEvent : Message {
    int GroupID{};
    int UserID{};
    List<int> UserIds;
    // The enum has no name for 0, the starting value, so an unset status matches no event.
    GroupPublicEvent Status{};

    WIRE_CASE(GroupStatusChangedPublicEvent, 58, (0, GroupID), (1, UserID), (2, UserIds), (3, Status))
};

} // namespace common::nimbo
