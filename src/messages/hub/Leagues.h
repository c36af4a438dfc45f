#pragma once

// Timed competitions: a league is played in one game, a marathon in the games that its wheel picks.

#include "messages/hub/Leaderboards.h"

namespace common::nimbo {

struct CostInfo;
struct GiftEventInfo;
struct GiftEventLeaderboardPlayerInfo;
struct LeaderboardPlayerInfo;
struct RewardInfo;

WIRE_ENUM(MarathonWheelItemType, std::int32_t, Game = 0, TryAgain = 1, PlusOne = 2, MinusOne = 3)

WIRE_ENUM(MarathonWheelTurnError, std::int32_t, Ok = 0, NotEnoughCoin = 1)

struct LeagueInfo : Message {
    int ID{};
    Text Name;
    Text Hint;
    int RemainingTime{}; // seconds from receipt
    int GameID{};
    Text BannerUrl;              // a file in the game's own folder
    Records<RewardInfo> Rewards; // by place
    int MinimumLevelRequired{};
    bool HasCashPrize{};
    int RemainingTimeToActive{}; // seconds until a cash league opens
    Text ActiveBanner;           // this and the next two are files in the events folder
    Text PreActiveBanner;
    Text LeaderboardTopBanner;
    Record<LocaliseString> LocalisedName;
    Record<LocaliseString> LocalisedHint;

    WIRE_CASE(LeagueInfo, 400, (0, ID), (1, Name), (2, Hint), (3, RemainingTime), (4, GameID), (5, BannerUrl),
              (6, Rewards), (7, MinimumLevelRequired), (8, HasCashPrize), (9, RemainingTimeToActive),
              (10, ActiveBanner), (11, PreActiveBanner), (12, LeaderboardTopBanner), (13, LocalisedName),
              (14, LocalisedHint))
};

struct MarathonInfo : Message {
    int ID{};
    Text Name;
    Text Hint;
    int RemainingTime{};         // seconds from receipt
    Text BannerUrl;              // a file in the marathons folder
    Records<RewardInfo> Rewards; // by place
    int MinimumLevelRequired{};
    Record<LocaliseString> LocalisedName;
    Record<LocaliseString> LocalisedHint;

    WIRE_CASE(MarathonInfo, 407, (0, ID), (1, Name), (2, Hint), (3, RemainingTime), (4, BannerUrl), (5, Rewards),
              (6, MinimumLevelRequired), (7, LocalisedName), (8, LocalisedHint))
};

struct LeagueLeaderboardPlayerInfo : LeaderboardPlayerInfo {
    int LeagueID{};
    bool CanClaimReward{};

    WIRE_FIELDS(LeagueLeaderboardPlayerInfo, (70, LeagueID), (71, CanClaimReward))
};

// Its Score counts wins.
struct MarathonLeaderboardPlayerInfo : LeaderboardPlayerInfo {
    int MarathonID{};
    bool CanClaimReward{};

    WIRE_FIELDS(MarathonLeaderboardPlayerInfo, (70, MarathonID), (71, CanClaimReward))
};

struct MarathonWheelItem {
    MarathonWheelItemType ItemType{};
    int GameID{}; // -1 unless the slot is a game

    WIRE_FIELDS(MarathonWheelItem, (0, ItemType), (1, GameID))
};

struct MarathonWheelItemConfig : MarathonWheelItem {
    float Chance{}; // the slot's weight in the server's draw

    WIRE_FIELDS(MarathonWheelItemConfig, (10, Chance))
};

struct GetPlayerRankInEventsReq : Message {
    WIRE_CASE(GetPlayerRankInEventsReq, 408)
};

// The current competitions, each kind with the player's own rows.
struct GetPlayerRankInEventsRes : Message {
    Records<LeagueLeaderboardPlayerInfo> LeagueLeaderboardPlayersInfos;
    Records<LeagueInfo> Leagues;
    Records<MarathonLeaderboardPlayerInfo> MarathonLeaderboardPlayersInfos;
    Records<MarathonInfo> Marathons;
    Records<GiftEventLeaderboardPlayerInfo> GiftEventLeaderboardPlayersInfos;
    Records<GiftEventInfo> GiftEvents;

    WIRE_CASE(GetPlayerRankInEventsRes, 409, (0, LeagueLeaderboardPlayersInfos), (1, Leagues),
              (2, MarathonLeaderboardPlayersInfos), (3, Marathons), (4, GiftEventLeaderboardPlayersInfos),
              (5, GiftEvents))
};

struct GetPlayerRankInLeaguesReq : Message {
    WIRE_CASE(GetPlayerRankInLeaguesReq, 401)
};

struct GetPlayerRankInLeaguesRes : Message {
    Records<LeagueLeaderboardPlayerInfo> LeaderboardPlayersInfos;
    Records<LeagueInfo> Leagues;

    WIRE_CASE(GetPlayerRankInLeaguesRes, 402, (0, LeaderboardPlayersInfos), (1, Leagues))
};

struct GetLeagueLeaderboardReq : Message {
    int LeagueID{};

    QString StorageKey() const; // the preference that holds the last reply

    WIRE_CASE(GetLeagueLeaderboardReq, 405, (0, LeagueID))
};

struct GetLeagueLeaderboardRes : Message {
    Records<LeagueLeaderboardPlayerInfo> LeaderboardPlayersInfos;
    int MyRank{};
    int MyScore{};
    DateTime ExpireAt;

    WIRE_CASE(GetLeagueLeaderboardRes, 406, (0, LeaderboardPlayersInfos), (1, MyRank), (2, MyScore), (3, ExpireAt))
};

struct ClaimLeagueRewardReq : Message {
    int LeagueID{};

    WIRE_CASE(ClaimLeagueRewardReq, 403, (0, LeagueID))
};

struct ClaimLeagueRewardRes : Message {
    bool Result{};
    Record<RewardInfo> Reward;

    WIRE_CASE(ClaimLeagueRewardRes, 404, (0, Result), (1, Reward))
};

struct GetMarathonLeaderboardReq : Message {
    int MarathonID{};

    QString StorageKey() const; // the preference that holds the last reply

    WIRE_CASE(GetMarathonLeaderboardReq, 410, (0, MarathonID))
};

struct GetMarathonLeaderboardRes : Message {
    Records<MarathonLeaderboardPlayerInfo> LeaderboardPlayersInfos;
    int MyRank{};
    int MyScore{};
    DateTime ExpireAt;

    WIRE_CASE(GetMarathonLeaderboardRes, 411, (0, LeaderboardPlayersInfos), (1, MyRank), (2, MyScore), (3, ExpireAt))
};

struct ClaimMarathonRewardReq : Message {
    int MarathonID{};

    WIRE_CASE(ClaimMarathonRewardReq, 412, (0, MarathonID))
};

struct ClaimMarathonRewardRes : Message {
    bool Result{};
    Record<RewardInfo> Reward;

    WIRE_CASE(ClaimMarathonRewardRes, 413, (0, Result), (1, Reward))
};

struct GetMarathonDetailReq : Message {
    int MarathonID{};

    WIRE_CASE(GetMarathonDetailReq, 414, (0, MarathonID))
};

struct GetMarathonDetailRes : Message {
    Records<MarathonWheelItem> WheelItems;
    int PrevWheelItemIndex{}; // where the wheel stopped last, or -1
    int NextWheelItemIndex{}; // where the next turn will stop
    Record<CostInfo> WheelCost;
    Records<LeaderboardPlayerInfo> LeaderboardPlayersInfos;
    int Score{}; // the player's own wins

    // The game on which the wheel stopped last, if it stopped on one.
    std::optional<int> OfferedGameID() const;

    WIRE_CASE(GetMarathonDetailRes, 415, (0, WheelItems), (1, PrevWheelItemIndex), (2, NextWheelItemIndex),
              (3, WheelCost), (4, LeaderboardPlayersInfos), (5, Score))
};

struct MarathonWheelTurnedReq : Message {
    int MarathonID{};

    WIRE_CASE(MarathonWheelTurnedReq, 416, (0, MarathonID))
};

struct MarathonWheelTurnedRes : Message {
    bool Result{};
    MarathonWheelTurnError Error{};

    WIRE_CASE(MarathonWheelTurnedRes, 417, (0, Result), (1, Error))
};

} // namespace common::nimbo
