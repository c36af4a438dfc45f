#pragma once

// The messages by which two players team up for one of the server framework's battles.
// The app uses none of them, and none has a key in the Message union.

#include "messages/framework/BattleResults.h"
#include "messages/framework/Message.h"

WIRE_ENUM(BattleType, std::int32_t, Single = 0, Team = 1, Friendly = 2, ClanFriendly = 3)

namespace Kestra::Common {

WIRE_ENUM(ActionType, std::int32_t, ImReady = 0, ImNotReady = 1, LeaveTeam = 2)

WIRE_ENUM(PlayerBattleStateType, std::int32_t, None = 0, Battle = 1, Match = 2, InviteSent = 3, BothNotReady = 4,
          CreatorReady = 5, TeammateReady = 6)

struct TeamInformation {
    PlayerBattleStateType TeamStatus{};
    std::int64_t Creator{};
    std::int64_t Teammate{};
    Text ForeignHost;
    Text AllyName;
    DateTime CreationDate;
    int BattleWinCountLastDay{};
    ::BattleType BattleType{};
    ::BattleMode BattleMode{};

    WIRE_FIELDS(TeamInformation, (0, TeamStatus), (1, Creator), (2, Teammate), (3, ForeignHost), (4, AllyName),
                (5, CreationDate), (6, BattleWinCountLastDay), (7, BattleType), (8, BattleMode))
};

struct TeamAction : Message {
    ActionType Action{};
    ::BattleMode BattleMode{};

    WIRE_FIELDS(TeamAction, (0, Action), (1, BattleMode))
};

struct TeammateRequestArgs : Message {
    std::int64_t TeammateId{};

    WIRE_FIELDS(TeammateRequestArgs, (0, TeammateId))
};

struct TeammateInvitationArgs : Message {
    std::int64_t TeammateId{};
    bool Accept{};

    WIRE_FIELDS(TeammateInvitationArgs, (0, TeammateId), (1, Accept))
};

struct TeamNotif : Message {
    Record<TeamInformation> Team;

    WIRE_FIELDS(TeamNotif, (0, Team))
};

struct TeamStatusRequest : Message {
    WIRE_FIELDS(TeamStatusRequest)
};

} // namespace Kestra::Common
