#pragma once

// A player's progress: the experience level, the level in each game, and achievements.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct RewardInfo;

struct LevelInfo {
    int Level{};
    int Progress{}; // percent of the way to the next level
    int MaxLevel{};

    WIRE_FIELDS(LevelInfo, (0, Level), (1, Progress), (2, MaxLevel))
};

struct XpLevelInfo : LevelInfo {
    int MaxXp{};               // what this level needs
    int ClaimedXp{};           // gathered in this level
    Record<RewardInfo> Reward; // for completing this level

    // What exceeds the level is dropped: only the hub moves a player up.
    void AddXp(int xp);

    WIRE_FIELDS(XpLevelInfo, (10, MaxXp), (11, ClaimedXp), (12, Reward))
};

struct GameLevelInfo : LevelInfo {
    int PlayCount{};
    int WinCount{};
    int RemainedWinCountToNextLevel{};

    bool IsAtMaxLevel() const { return Level >= MaxLevel; }

    WIRE_FIELDS(GameLevelInfo, (10, PlayCount), (11, WinCount), (12, RemainedWinCountToNextLevel))
};

struct Achievement : Message {
    int ID{};
    Text Title;
    Text Description;
    Text Image;
    int RequiredAmount{};
    Record<LocaliseString> LocalisedTitle;
    Record<LocaliseString> LocalisedDescription;

    WIRE_FIELDS(Achievement, (0, ID), (1, Title), (2, Description), (3, Image), (4, RequiredAmount),
                (10, LocalisedTitle), (11, LocalisedDescription))
};

// An achievement with the player's progress. Its keys fill the gap that its base leaves.
struct UserAchievement : Achievement {
    int Progress{}; // percent
    int CurrentAmount{};
    bool IsUnlocked{};
    bool IsNew{};
    bool IsHeadline{};

    WIRE_CASE(UserAchievement, 507, (5, Progress), (6, CurrentAmount), (7, IsUnlocked), (8, IsNew), (9, IsHeadline))
};

} // namespace common::nimbo
