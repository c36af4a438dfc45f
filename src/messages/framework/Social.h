/*
 * Describes friend requests and look-ups, an inbox and a news feed. Friends are read in two steps:
 * GameFriendsRes gives ids only, and FriendsStatusArgs takes a list of ids to get names, last
 * activity and status. The inbox is similar: InboxNotifyNewEntry carries no entry, so its content
 * has to come from InboxEntryListRes, and InboxEntryAction then answers one entry. SignIn.h is
 * needed for Languages and Errors.h for FriendRelationType.
 */
#pragma once

// The messages of the server framework's own friends, inbox and news, which are not the hub's.
// The app uses none of them, and none has a key in the Message union.

#include "messages/framework/Errors.h"
#include "messages/framework/Message.h"
#include "messages/framework/SignIn.h"

// Busy is 0 and thus the default in FriendStatusItem, so a status that was left unset does not
// read as Offline.
WIRE_ENUM(FriendStatus, std::int32_t, Busy = 0, Online = 1, Offline = 2)

namespace Kestra::Common {

struct PlayerShortInfo;

struct FriendStatusItem {
    std::int64_t UserId{};
    Text Name;
    DateTime LastActivity;
    ::FriendStatus FriendStatus{};

    WIRE_FIELDS(FriendStatusItem, (0, UserId), (1, Name), (2, LastActivity), (3, FriendStatus))
};

struct FriendRequestArgs : Message {
    std::int64_t FriendId{};

    WIRE_FIELDS(FriendRequestArgs, (0, FriendId))
};

struct GameFriendsArgs : Message {
    WIRE_FIELDS(GameFriendsArgs)
};

struct GameFriendsRes : Message {
    List<std::int64_t> Friends;

    WIRE_FIELDS(GameFriendsRes, (0, Friends))
};

struct FriendsStatusArgs : Message {
    List<std::int64_t> FriendsId;

    WIRE_FIELDS(FriendsStatusArgs, (0, FriendsId))
};

struct FriendsStatusRes : Message {
    // Match the items to the requested ids by UserId. The reply has no other link to the request,
    // so a position in one list proves nothing about the other.
    Records<FriendStatusItem> Friends;

    WIRE_FIELDS(FriendsStatusRes, (0, Friends))
};

struct FindFriendArgs : Message {
    Text Name;
    // Not optional, so a search by name still carries an Id, which is 0 unless set.
    std::int64_t Id{};

    WIRE_FIELDS(FindFriendArgs, (0, Name), (1, Id))
};

struct FindFriendRes : Message {
    struct FindFriendInfo {
        Record<PlayerShortInfo> ShortInfo;
        Common::FriendRelationType FriendRelationType{};

        WIRE_FIELDS(FindFriendRes::FindFriendInfo, (0, ShortInfo), (1, FriendRelationType))
    };

    Records<FindFriendInfo> Friends;

    WIRE_FIELDS(FindFriendRes, (0, Friends))
};

struct InformInvitationArgs : Message {
    std::int64_t FriendId{};

    WIRE_FIELDS(InformInvitationArgs, (0, FriendId))
};

struct InformInvitationRes : Message {
    DateTime NextTime;

    WIRE_FIELDS(InformInvitationRes, (0, NextTime))
};

struct RemoveFrindArgs : Message {
    std::int64_t UserId{};

    WIRE_FIELDS(RemoveFrindArgs, (0, UserId))
};

// The values run from 0 to 5 and then go on with 7, 9, 11, 13 and 15. A new kind needs an explicit
// number, and the values can't serve as a dense index: there are eleven kinds, yet the highest
// value is 15.
WIRE_ENUM(InboxEntryType, std::int32_t, ClanInvite = 0, ClanJoinApprove = 1, FriendRequest = 2, ClanJoinReject = 3,
          ClanJoin = 4, RankPromote = 5, RankDemote = 7, ClanKickOut = 9, FriendRequestReject = 11,
          FriendRequestAccept = 13, PlayerWannaToBeTeam = 15)

struct InboxEntry {
    std::int64_t Id{};
    InboxEntryType EntryType{};
    Text Data;
    std::int64_t UserId{};
    DateTime CreatedAt;

    WIRE_FIELDS(InboxEntry, (0, Id), (1, EntryType), (2, Data), (3, UserId), (4, CreatedAt))
};

struct InboxEntryListArgs : Message {
    WIRE_FIELDS(InboxEntryListArgs)
};

struct InboxEntryListRes : Message {
    Records<InboxEntry> entries;

    WIRE_FIELDS(InboxEntryListRes, (0, entries))
};

struct InboxNotifyNewEntry : Message {
    WIRE_FIELDS(InboxNotifyNewEntry)
};

struct InboxEntryAction : Message {
    bool IsAccept{};
    // Stands for the Id of an InboxEntry, not for its UserId. Both are 64-bit integers, so the
    // compiler won't catch a mix-up.
    std::int64_t EntryId{};

    WIRE_FIELDS(InboxEntryAction, (0, IsAccept), (1, EntryId))
};

struct NewsItem {
    // A text, unlike the numeric ids of the other records here, so it can't be kept in the same
    // integer lists.
    Text Id;
    DateTime ReleaseTime;
    Text Title;
    Text Body;
    Text Link;

    WIRE_FIELDS(NewsItem, (0, Id), (1, ReleaseTime), (2, Title), (3, Body), (4, Link))
};

struct NewsArgs : Message {
    Languages Locale{};
    // The reply states no time of retrieval, only the ReleaseTime of each item, so a client has to
    // keep this value itself between calls.
    DateTime LastRetrieveTime;

    WIRE_FIELDS(NewsArgs, (0, Locale), (1, LastRetrieveTime))
};

struct NewsRes : Message {
    Records<NewsItem> News;

    WIRE_FIELDS(NewsRes, (0, News))
};

} // namespace Kestra::Common
