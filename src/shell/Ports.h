#pragma once

// What the shell needs of the layers above it.

#include "engine/Port.h"
#include "messages/hub/Configuration.h"

namespace common::nimbo {
enum class MatchMakingSource : std::int32_t;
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

class LobbyLinks {
public:
    virtual ~LobbyLinks() = default;

    virtual void OpenGiftEvent() {}
    virtual void OnAvailableGameClicked(const Record<common::nimbo::GameConfigs::GameConfig>&,
                                        common::nimbo::MatchMakingSource, int /*sourceID*/)
    {
    }
};

class FriendChats {
public:
    virtual ~FriendChats() = default;

    virtual void OpenChatOfFriends(int /*channelId*/) {}
};

// The places among friends and groups that links and push messages lead to.
class PeoplePlaces {
public:
    virtual ~PeoplePlaces() = default;

    // These go home and open the people tab themselves.
    virtual void OpenFriendRequestsPanel() {}
    virtual void OpenGroupRequests() {}
    virtual void OpenGroupChat(int /*groupId*/) {}

    virtual void WaitForFriendsListAndGetStatus() {}
    virtual void InviteClicked() {}
    virtual void GroupsTabBtnClicked() {}
    virtual void OpenCreateGroupPanel() {}
};

// The buttons of the player's own profile and of its settings, which links press.
class ProfilePlaces {
public:
    virtual ~ProfilePlaces() = default;

    virtual void EditProfileClicked() {} // on the nickname page
    virtual void SettingClicked() {}
    virtual void RegisterClicked() {}
    virtual void LoginClicked() {}
    virtual void BlockedFriendsClicked() {}
    virtual void ChangeEmailClicked() {}
    virtual void GiftCodeClicked() {}
    virtual void ChangePassClicked() {}
};

// What shows, from the start, that there is something to collect.
class RewardHints {
public:
    virtual ~RewardHints() = default;

    virtual void RefreshFreeCoinButtons() {}
    virtual void ShowDailyMissionDot() {}
};

inline Port<VipBadges> vipBadges;
inline Port<GameScreen> gameScreen;
inline Port<TutorialState> tutorial;
inline Port<Mascot> mascot;
inline Port<AchievementNotices> achievementNotices;
inline Port<MissionNotices> missionNotices;
inline Port<LobbyLinks> lobbyLinks;
inline Port<FriendChats> friendChats;
inline Port<PeoplePlaces> peoplePlaces;
inline Port<ProfilePlaces> profilePlaces;
inline Port<RewardHints> rewardHints;

} // namespace shell
