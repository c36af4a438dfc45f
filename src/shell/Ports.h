#pragma once

// What the shell needs of the layers above it.

#include "engine/Port.h"

namespace common::nimbo {
struct Achievement;
struct MissionTask;
} // namespace common::nimbo

namespace shell {

class GameScreen {
public:
    virtual ~GameScreen() = default;

    virtual bool IsGameOpen() const { return false; }
    virtual void ConfirmResignClicked() {}
    virtual void ShowOrHideWebview(bool /*show*/) {}
};

class TutorialState {
public:
    virtual ~TutorialState() = default;

    virtual bool IsInTutorial() const { return false; }
};

class Mascot {
public:
    virtual ~Mascot() = default;

    virtual void ShowMascot(bool /*show*/) {}
};

class AchievementNotices {
public:
    virtual ~AchievementNotices() = default;

    virtual void ShowAchievementUnlocked(const common::nimbo::Achievement&) {}
};

class MissionNotices {
public:
    virtual ~MissionNotices() = default;

    // The notice belongs on the banner strip: see BannerNotificationManager::NewNotice.
    virtual void ShowMissionProgress(const common::nimbo::MissionTask&) {}
};

class VipBadges {
public:
    virtual ~VipBadges() = default;

    // The player's VIP state may have changed.
    virtual void SetVipBadges() {}
};

inline Port<VipBadges> vipBadges;
inline Port<GameScreen> gameScreen;
inline Port<TutorialState> tutorial;
inline Port<Mascot> mascot;
inline Port<AchievementNotices> achievementNotices;
inline Port<MissionNotices> missionNotices;

} // namespace shell
