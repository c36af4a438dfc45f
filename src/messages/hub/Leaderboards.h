#pragma once

// The daily and weekly boards of each room type. On every board the rows come best first, MyRank and MyScore are -1
// for a player without a row, and a stored reply may be shown again until its ExpireAt.

#include "messages/hub/Players.h"

namespace common::nimbo {

struct RewardInfo;

WIRE_ENUM(LeaderboardType, std::int32_t, Daily = 0, Weekly = 1)

struct LeaderboardPlayerInfo : ShortUserInfo {
    int Rank{}; // from 1, and 0 or less for a row without a place
    int Score{};

    WIRE_FIELDS(LeaderboardPlayerInfo, (50, Rank), (51, Score))
};

// What a place wins in a league, a marathon or a gift event. Null for a place that wins nothing.
Record<RewardInfo> RewardForRank(const Records<RewardInfo>& rewards, int rank);

struct GetLeaderboardReq : Message {
    nimbo::LeaderboardType LeaderboardType{};
    int GameID{};
    int RoomTypeID{};

    QString StorageKey() const; // the preference that holds the last reply

    WIRE_CASE(GetLeaderboardReq, 127, (0, LeaderboardType), (1, GameID), (2, RoomTypeID))
};

struct GetLeaderboardRes : Message {
    Records<LeaderboardPlayerInfo> LeaderboardPlayersInfos;
    int MyRank{};
    int MyScore{};
    DateTime ExpireAt;

    WIRE_CASE(GetLeaderboardRes, 128, (0, LeaderboardPlayersInfos), (1, MyRank), (2, MyScore), (3, ExpireAt))
};

struct RoomTypeLeaderboard : Message {
    Records<LeaderboardPlayerInfo> LeaderboardPlayersInfos;
    int RoomTypeID{};
    int MyRank{};
    int MyScore{};

    WIRE_CASE(RoomTypeLeaderboard, 166, (0, LeaderboardPlayersInfos), (1, RoomTypeID), (2, MyRank), (3, MyScore))
};

struct GetLeaderboardTopUsersReq : Message {
    int GameID{};

    QString StorageKey() const; // the preference that holds the last reply

    WIRE_CASE(GetLeaderboardTopUsersReq, 164, (0, GameID))
};

struct GetLeaderboardTopUsersRes : Message {
    Records<RoomTypeLeaderboard> LeaderboardPlayersInfos; // from the game's second room type on
    DateTime ExpireAt;

    WIRE_CASE(GetLeaderboardTopUsersRes, 165, (0, LeaderboardPlayersInfos), (1, ExpireAt))
};

} // namespace common::nimbo
