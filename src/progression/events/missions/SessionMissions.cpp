/*
 * Reaches the daily missions kept by the network manager, along with the time they arrived, from
 * which their end is worked out.
 */
#include "progression/events/missions/SessionMissions.h"

#include "engine/Clock.h"
#include "messages/hub/PicturePaths.h"
#include "transport/session/NetworkManager.h"

namespace SessionMissions {

Record<nimbo::Missions>& Set()
{
    return NetworkManager::Instance->InitialDailyMissions;
}

void Replace(const Record<nimbo::Missions>& missions)
{
    NetworkManager::Instance->InitialDailyMissions = missions;
    // Written together with the set, since the end is counted from this moment.
    NetworkManager::Instance->InitialDailyMissionsArrival = Clock::Instance->UtcNow();
}

QDateTime ResetAt()
{
    const QDateTime arrival = NetworkManager::Instance->InitialDailyMissionsArrival;
    const QDateTime from = arrival.isValid() ? arrival : Clock::Instance->UtcNow();
    // A negative time left counts as zero. An arrival at 12:00:00 with 90 left ends at 12:01:30.
    return from.addSecs(std::max(0, Set()->RemainTime));
}

QString IconPath(const nimbo::MissionTask& mission)
{
    return nimbo::PicturePath(NetworkManager::Configs->Configs->AssetManager->MissionsFolder, mission.Image);
}

} // namespace SessionMissions
