#pragma once

#include "codec/Wire.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

#include <deque>

namespace common::nimbo {
struct Achievement;
struct DailyMissionUpdated;
struct MissionTask;
struct NewAchievementUnlocked;
} // namespace common::nimbo

// Holds back the hub's news of achievements and daily missions until the player is free to see it.
class ProgressNotices : public SceneObject {
    Q_OBJECT

private:
    void OnCreated() override;

    void OnNewAchievementUnlocked(const common::nimbo::NewAchievementUnlocked& push);
    void OnDailyMissionUpdated(const common::nimbo::DailyMissionUpdated& push);
    static Routine ShowAchievement(Record<common::nimbo::Achievement> achievement);
    Routine ShowMissionUpdates();

    std::deque<Record<common::nimbo::MissionTask>> receivedDailyMissionUpdateds;
    bool isCheckingForDailyMissionUpdate = false;
};
