/*
 * Lays out the traffic of a battle and the look-up of stored battles, mostly as pairs of request
 * and reply. Two records link the messages: BattleCommandEvent, which the login and replay replies
 * reuse for their command lists, and BattleEndResultData, which reports the outcome. The messages
 * are described with WIRE_FIELDS and so have no case number, unlike LoginArgs, which WIRE_CASE
 * enters in the union as 3.
 */
#pragma once

// The server framework's battle service and its replays.
// The app uses none of them, and none has a key in the Message union.

#include "messages/framework/Message.h"

namespace Kestra::Common {

// Naming the two types is enough for the Record members below. Code that fills or reads a result
// must also include BattleResults.h.
struct BattleEndResultData;
struct GameVersion;

struct BattleClanInfo {
    std::int64_t UserId{};
    Text ClanName;
    std::int64_t ClanId{};

    WIRE_FIELDS(BattleClanInfo, (0, UserId), (1, ClanName), (2, ClanId))
};

// Holds keys 0 and 1 for both command messages, so a derived type has to number its own members
// from 2, as BattleCommandEvent does.
struct BattleCommandCommon : Message {
    std::uint64_t Time{};
    Bytes CommandState;

    WIRE_FIELDS(BattleCommandCommon, (0, Time), (1, CommandState))
};

struct BattleCommandArgs : BattleCommandCommon {
    WIRE_FIELDS(BattleCommandArgs)
};

struct BattleCommandEvent : BattleCommandCommon {
    std::int64_t PlayerID{};

    WIRE_FIELDS(BattleCommandEvent, (2, PlayerID))
};

struct BattleCommandRes : Message {
    std::uint64_t Time{};

    WIRE_FIELDS(BattleCommandRes, (0, Time))
};

struct BattleLoginArgs : Message {
    std::int64_t UserId{};
    Text AuthKey;

    WIRE_FIELDS(BattleLoginArgs, (0, UserId), (1, AuthKey))
};

struct BattleLoginRes : Message {
    std::uint64_t Time{};
    Bytes State;
    // The commands come as events rather than as arguments, so each entry also names a player.
    Records<BattleCommandEvent> Commands;
    Records<BattleClanInfo> ClanInfos;

    WIRE_FIELDS(BattleLoginRes, (0, Time), (1, State), (2, Commands), (3, ClanInfos))
};

struct BattlePanicArgs : Message {
    std::uint64_t Time{};
    std::int64_t PlayerID{};

    WIRE_FIELDS(BattlePanicArgs, (0, Time), (1, PlayerID))
};

struct BattleCheckArgs : Message {
    std::uint64_t Time{};
    Text Hash;

    WIRE_FIELDS(BattleCheckArgs, (0, Time), (1, Hash))
};

struct BattleCheckRes : Message {
    Bytes State;

    WIRE_FIELDS(BattleCheckRes, (0, State))
};

struct BattleCheatArgs : Message {
    WIRE_FIELDS(BattleCheatArgs)
};

// The outcome travels in the reply here and the request is empty, the reverse of BattleEndArgs and
// BattleEndRes.
struct BattleCheatRes : Message {
    Record<BattleEndResultData> BattleResult;

    WIRE_FIELDS(BattleCheatRes, (0, BattleResult))
};

struct BattleEndArgs : Message {
    Record<BattleEndResultData> Result;

    WIRE_FIELDS(BattleEndArgs, (0, Result))
};

struct BattleEndRes : Message {
    WIRE_FIELDS(BattleEndRes)
};

struct MatchEvent : Message {
    Text Endpoint;

    WIRE_FIELDS(MatchEvent, (0, Endpoint))
};

struct BattleReplayShortInfo {
    std::int64_t ReplayId{};
    Record<BattleEndResultData> BattleResult;
    DateTime EndsAt;
    Records<BattleClanInfo> ClanInfos;
    // A field of its own beside the Version inside BattleResult. Nothing here keeps the two equal,
    // so a change to one does not reach the other.
    Record<GameVersion> Version;

    WIRE_FIELDS(BattleReplayShortInfo, (0, ReplayId), (1, BattleResult), (2, EndsAt), (3, ClanInfos), (4, Version))
};

struct ReplayShortInfoArgs : Message {
    List<std::int64_t> ReplaysId;

    WIRE_FIELDS(ReplayShortInfoArgs, (0, ReplaysId))
};

struct ReplayShortInfoRes : Message {
    Records<BattleReplayShortInfo> ShortInfos;

    WIRE_FIELDS(ReplayShortInfoRes, (0, ShortInfos))
};

struct ReplayInfoArgs : Message {
    std::int64_t UserId{};
    std::int64_t ReplayId{};

    WIRE_FIELDS(ReplayInfoArgs, (0, UserId), (1, ReplayId))
};

struct ReplayInfoRes : Message {
    DateTime EndsAt;
    // An int, whereas BattleEndResultData keeps its BattleDuration in 64 unsigned bits. A value
    // above 2,147,483,647 does not fit when copied from there.
    int Duration{};
    Bytes InitState;
    Record<BattleEndResultData> Result;
    Record<GameVersion> Version;
    Records<BattleClanInfo> ClanInfos;
    Records<BattleCommandEvent> Commands;

    WIRE_FIELDS(ReplayInfoRes, (0, EndsAt), (1, Duration), (2, InitState), (3, Result), (4, Version), (5, ClanInfos),
                (6, Commands))
};

struct ShareReplayArgs : Message {
    std::int64_t ReplayId{};
    // Inside this struct the name Message means this text and hides the base type.
    Text Message;

    WIRE_FIELDS(ShareReplayArgs, (0, ReplayId), (1, Message))
};

struct ShareReplayRes : Message {
    DateTime CooldownEnd;

    WIRE_FIELDS(ShareReplayRes, (0, CooldownEnd))
};

} // namespace Kestra::Common
