#pragma once

#include "messages/hub/Missions.h"
#include "shell/time/CountDown.h"
#include "shell/windows/UI_WindowBase.h"
#include "ui/stage/ViewList.h"

#include <set>

class DailyMissionItem;

// The daily missions: a row for each mission of the session's set, in its order, and the time until the set resets.
// At the reset the window fetches the new set. It is made when it first opens and lives as long as the scene, so the
// countdown, once started, keeps its end until the new set comes.
class UI_DailyMission : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_MOC_INCLUDE("progression/events/missions/DailyMissionItem.h")
    Q_PROPERTY(QVariantList missions READ Missions NOTIFY missionsChanged)
    Q_PROPERTY(CountDown* timerCountDown MEMBER timerCountDown CONSTANT)

public:
    UI_DailyMission();

    // Takes no arguments.
    void ShowWindow(const WindowArgs& args) override;
    // Builds the rows anew, and starts the countdown when none runs.
    void Set(const Record<nimbo::Missions>& missions);
    void FinishTimer();
    void OnGetDailyMissions(const nimbo::GetDailyMissionsRes& res);

    // A row's claim, one at a time for each mission. False while that mission's claim is out.
    bool StartClaim(int missionId) { return m_claimsOut.insert(missionId).second; }
    void EndClaim(int missionId) { m_claimsOut.erase(missionId); }

    const QList<DailyMissionItem*>& Rows() const { return missionsHolder; }

signals:
    void missionsChanged();

private:
    QVariantList Missions() const;

    QList<DailyMissionItem*> missionsHolder;
    CountDown* const timerCountDown = new CountDown(this);
    bool timerStarted = false;
    bool isInRequest = false;
    bool m_justFetched = false;
    std::set<int> m_claimsOut;
};
