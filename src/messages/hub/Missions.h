#pragma once

// The daily missions, and the places in the app to which a mission or a feed line leads.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct RewardInfo;

// Feed links spell these names and are split at "X", so no name may hold that letter.
WIRE_ENUM(AppSectionsEnum, std::int32_t, None = 0, GamesTab = 1, CustomGameTab = 2, FriendsTab = 3, GroupsTab = 4,
          ShopTab = 5, QuickMatch = 6, OpenLeague = 7, OpenMarathon = 8, Register = 9, Profile = 10)

struct SectionInfo : Message {
    AppSectionsEnum Name{};
    int ID{}; // the game, league, marathon or account, where the place needs one

    // As the target of a link in the feed: "OpenLeagueX12". A link that names no place reads as None.
    QString ToLink() const;
    static SectionInfo FromLink(const QString& link);

    WIRE_FIELDS(SectionInfo, (0, Name), (1, ID))
};

struct MissionTask : Message {
    int ID{};
    Text Title;
    Record<RewardInfo> Reward;
    Text Image; // a file in the missions folder
    int RequiredAmount{};
    int CurrentAmount{};
    Record<SectionInfo> Action;
    bool Claimed{};
    Record<LocaliseString> LocalisedTitle;

    bool IsFinished() const { return CurrentAmount >= RequiredAmount; }
    float BarFill() const;

    WIRE_FIELDS(MissionTask, (0, ID), (1, Title), (2, Reward), (3, Image), (4, RequiredAmount), (5, CurrentAmount),
                (6, Action), (7, Claimed), (8, LocalisedTitle))
};

// One day's set.
struct Missions : Message {
    Records<MissionTask> List;
    int RemainTime{}; // seconds from receipt
    bool AttentionNeeded{};
    Text Key; // tells one set from another

    int FinishedCount() const;
    // Neither changes a set that does not hold the mission.
    void Replace(const MissionTask& mission);
    void MarkClaimed(int missionId);

    WIRE_FIELDS(Missions, (0, List), (1, RemainTime), (2, AttentionNeeded), (3, Key))
};

struct GetDailyMissionsReq : Message {
    WIRE_CASE(GetDailyMissionsReq, 511)
};

struct GetDailyMissionsRes : Message {
    Record<Missions> DailyMissions;

    WIRE_CASE(GetDailyMissionsRes, 512, (0, DailyMissions))
};

struct ClaimDailyMissionReq : Message {
    int MissionID{};

    WIRE_CASE(ClaimDailyMissionReq, 513, (0, MissionID))
};

struct ClaimDailyMissionRes : Message {
    bool Result{};

    WIRE_CASE(ClaimDailyMissionRes, 514, (0, Result))
};

// Pushed when a mission's progress changes.
struct DailyMissionUpdated : Message {
    Record<MissionTask> Mission;

    WIRE_CASE(DailyMissionUpdated, 515, (0, Mission))
};

} // namespace common::nimbo
