/*
 * Describes queries that mostly turn user ids or a region into player records. PlayerShortInfo is
 * the common answer: it joins an id with a state and a clan record, and the bulk look-up, the
 * ranking and the tournament reply all return it. Only PlayerInfoRes carries the long profile,
 * PlayerInfoa, and adds two status values, one of which needs Errors.h for its type.
 */
#pragma once

// The server framework's player look-ups, rankings and tournament query.
// The app uses none of them, and none has a key in the Message union.

#include "messages/framework/Errors.h"
#include "messages/framework/Message.h"

// Has to stay outside the namespace. Inside it, this line would declare a second, unrelated type,
// and PlayerInfoRes would refer to that one.
struct PlayerInfoa;

namespace Kestra::Common {

// The numbers belong to this enum alone: MembersLimit is 6 here but 3 in ClanErrorCode, so convert
// by name and not by a cast.
WIRE_ENUM(InvitationStatusType, std::int32_t, YouAreNotAMember = 0, AlreadyMember = 1, CantBeClanMember = 2,
          CanSend = 3, InvitationSent = 4, InviteLimit = 5, MembersLimit = 6)

struct PlayerStateShortInfo {
    int Rating{};
    Text Name;
    int Level{};

    WIRE_FIELDS(PlayerStateShortInfo, (0, Rating), (1, Name), (2, Level))
};

struct PlayerClanShortInfo {
    std::int64_t Id{};
    Text Name;

    WIRE_FIELDS(PlayerClanShortInfo, (0, Id), (1, Name))
};

struct PlayerShortInfo {
    std::int64_t UserId{};
    Record<PlayerStateShortInfo> StateInfo;
    Record<PlayerClanShortInfo> ClanInfo;

    WIRE_FIELDS(PlayerShortInfo, (0, UserId), (1, StateInfo), (2, ClanInfo))
};

struct PlayerInfoArgs : Message {
    std::int64_t User{};

    WIRE_FIELDS(PlayerInfoArgs, (0, User))
};

struct PlayerInfoRes : Message {
    Record<PlayerInfoa> StateInfo;
    // Zero means YouAreNotAMember here and CanSendRequest in the next member, so a reply that was
    // never filled in looks like a real answer.
    InvitationStatusType InvitationStatus{};
    FriendRelationType FriendRelation{};
    Record<PlayerClanShortInfo> ClanInfo;

    WIRE_FIELDS(PlayerInfoRes, (0, StateInfo), (1, InvitationStatus), (2, FriendRelation), (3, ClanInfo))
};

struct PlayersShortInfoArgs : Message {
    List<std::int64_t> Users;

    WIRE_FIELDS(PlayersShortInfoArgs, (0, Users))
};

struct PlayersShortInfoRes : Message {
    Records<PlayerShortInfo> Players;

    WIRE_FIELDS(PlayersShortInfoRes, (0, Players))
};

struct PlayersTopArgs : Message {
    Text Region;

    WIRE_FIELDS(PlayersTopArgs, (0, Region))
};

struct PlayersTopRes : Message {
    Records<PlayerShortInfo> Players;
    // Nothing ties its length to that of Players, so compare both sizes before using one index for
    // the two.
    List<int> Displacement;

    WIRE_FIELDS(PlayersTopRes, (0, Players), (1, Displacement))
};

struct TournamentInfoArgs : Message {
    WIRE_FIELDS(TournamentInfoArgs)
};

struct TournamentInfoRes : Message {
    Records<PlayerShortInfo> Opponents;

    WIRE_FIELDS(TournamentInfoRes, (0, Opponents))
};

} // namespace Kestra::Common
