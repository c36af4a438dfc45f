#include "progression/events/missions/UI_DailyMission.h"

#include "progression/events/missions/DailyMissionInHeader.h"
#include "progression/events/missions/DailyMissionItem.h"
#include "progression/events/missions/SessionMissions.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

#include <algorithm>

UI_DailyMission::UI_DailyMission()
    : UI_WindowBase(WindowType::DailyMission, Layer::Pages)
{
}

void UI_DailyMission::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    Set(SessionMissions::Set());
}

void UI_DailyMission::Set(const Record<nimbo::Missions>& missions)
{
    if (!SessionMissions::Set() || !missions)
        return;
    QList<const nimbo::MissionTask*> tasks;
    for (const auto& mission : missions->List) {
        if (mission)
            tasks << &*mission;
    }
    // The same missions, as each opening shows them, keep their rows and the view's: only what has changed is written.
    if (std::ranges::equal(tasks, missionsHolder, {}, &nimbo::MissionTask::ID, &DailyMissionItem::id)) {
        for (qsizetype index = 0; index < tasks.size(); ++index)
            missionsHolder[index]->Set(*tasks[index]);
    } else {
        const QList<DailyMissionItem*> former = std::exchange(missionsHolder, {});
        for (const nimbo::MissionTask* mission : tasks) {
            auto* row = new DailyMissionItem(this);
            row->Set(*mission);
            missionsHolder << row;
        }
        emit missionsChanged();
        // Only once the view has let go of them.
        for (DailyMissionItem* row : former)
            row->deleteLater();
    }

    if (timerStarted)
        return;
    // The time left counts from the set's arrival. A set that comes with no time left shows the end, and is not
    // fetched again until the window next opens.
    const QDateTime resetAt = SessionMissions::ResetAt();
    const bool fetchAtEnd = !std::exchange(m_justFetched, false) || missions->RemainTime > 0;
    timerCountDown->StartTimer(
        resetAt,
        [this, fetchAtEnd] {
            if (fetchAtEnd)
                FinishTimer();
            else
                timerStarted = false;
        },
        CountDownFormat::TimeWithDay);
    timerStarted = true;
}

QVariantList UI_DailyMission::Missions() const
{
    return ViewList(missionsHolder);
}

void UI_DailyMission::FinishTimer()
{
    if (std::exchange(isInRequest, true))
        return;
    Request(this, NetworkManager::GetDailyMissions)
        .WithOverlay()
        .Finally([this] { isInRequest = false; })
        .Then([this](const nimbo::GetDailyMissionsRes& res) { OnGetDailyMissions(res); });
}

void UI_DailyMission::OnGetDailyMissions(const nimbo::GetDailyMissionsRes& res)
{
    if (!res.DailyMissions)
        return;
    SessionMissions::Replace(res.DailyMissions);
    if (DailyMissionInHeader::instance)
        DailyMissionInHeader::instance->UpdateDailyMissionInHeader();
    timerStarted = false;
    m_justFetched = true;
    Set(res.DailyMissions);
}
