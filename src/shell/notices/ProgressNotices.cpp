/*
 * Queues progress news while the player is busy and shows it once they have been free for a whole
 * pause. Each achievement waits in a routine of its own, while missions share one queue and one
 * routine that shows them in order of arrival. Achievements also wait for a level-up to end;
 * missions wait only for the game to close.
 */
#include "shell/notices/ProgressNotices.h"

#include "messages/hub/Levels.h"
#include "messages/hub/Missions.h"
#include "messages/hub/Profile.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr Seconds PauseBeforeAchievement = 2s;
constexpr Seconds PauseBetweenMissions = 4s;

bool IsPlaying()
{
    return shell::gameScreen->IsGameOpen();
}

bool IsPlayingOrLevellingUp()
{
    return IsPlaying() || UI_Manager::Instance->isInLevelUp;
}

// Starts over when the player has become busy again by the end of the pause.
Routine WaitUntilFree(bool (*isBusy)(), Seconds pause)
{
    // The second check catches a game that was opened during the pause, which the first wait can
    // no longer see.
    do {
        co_await WaitWhile(isBusy);
        co_await Wait(pause);
    } while (isBusy());
}

} // namespace

void ProgressNotices::OnCreated()
{
    NetworkManager::OnNewAchievementUnlocked.Subscribe(this, &ProgressNotices::OnNewAchievementUnlocked);
    NetworkManager::OnDailyMissionUpdated.Subscribe(this, &ProgressNotices::OnDailyMissionUpdated);
}

void ProgressNotices::OnNewAchievementUnlocked(const nimbo::NewAchievementUnlocked& push)
{
    if (push.Achievement)
        StartRoutine(this, ShowAchievement(push.Achievement));
}

void ProgressNotices::OnDailyMissionUpdated(const nimbo::DailyMissionUpdated& push)
{
    // A mission whose reward is already claimed has no progress left to announce.
    if (!push.Mission || push.Mission->Claimed)
        return;
    receivedDailyMissionUpdateds.push_back(push.Mission);
    // The routine never ends and the flag is never cleared, so the first update starts it and
    // later ones only join the queue.
    if (!std::exchange(isCheckingForDailyMissionUpdate, true))
        StartRoutine(this, ShowMissionUpdates());
}

// Takes the record by value, because the routine outlives the push message that brought it.
Routine ProgressNotices::ShowAchievement(Record<nimbo::Achievement> achievement)
{
    co_await WaitUntilFree(IsPlayingOrLevellingUp, PauseBeforeAchievement);
    shell::achievementNotices->ShowAchievementUnlocked(*achievement);
}

Routine ProgressNotices::ShowMissionUpdates()
{
    for (;;) {
        // The pause comes before every notice, the first included. With an empty queue the loop
        // simply goes round again, so a new mission may wait for less than a full pause.
        co_await WaitUntilFree(IsPlaying, PauseBetweenMissions);
        if (!receivedDailyMissionUpdateds.empty()) {
            shell::missionNotices->ShowMissionProgress(*receivedDailyMissionUpdateds.front());
            // Removed only after it was shown, since the notice is given a reference into the
            // queue's front record.
            receivedDailyMissionUpdateds.pop_front();
        }
    }
}
