#pragma once

#include "messages/hub/Missions.h"

#include <QDateTime>

// The session's one copy of the daily missions, which the window, its rows, the header's button and the progress
// notices all read and none keeps for itself.
namespace SessionMissions {

// Null while the session has no set.
Record<nimbo::Missions>& Set();
// A set just fetched takes the place of the one before; its time left counts from now.
void Replace(const Record<nimbo::Missions>& missions);
// The moment at which the set runs out: the time left counts from the set's arrival, not from its first showing.
QDateTime ResetAt();
// The picture of a mission, in the configuration's missions folder.
QString IconPath(const nimbo::MissionTask& mission);

} // namespace SessionMissions
