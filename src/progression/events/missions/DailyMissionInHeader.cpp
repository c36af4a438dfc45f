#include "progression/events/missions/DailyMissionInHeader.h"

#include "progression/events/missions/SessionMissions.h"
#include "shell/UI_Manager.h"

DailyMissionInHeader::DailyMissionInHeader()
    : ViewObject(Layer::Embedded)
{
}

void DailyMissionInHeader::OnCreated()
{
    UpdateDailyMissionInHeader();
}

void DailyMissionInHeader::UpdateDailyMissionInHeader()
{
    const auto& missions = SessionMissions::Set();
    const int total = int(missions->List.size());
    const int done = missions->FinishedCount();
    countText = QString("%1/%2").arg(done).arg(total);
    fillerImage = total > 0 ? double(done) / total : 0;
    completedIcon = done >= total;
    emit changed();
}

void DailyMissionInHeader::ShowDailyMissionDot()
{
    reddot = true;
    emit changed();
}

void DailyMissionInHeader::Clicked()
{
    UI_Manager::Instance->OpenWindow(WindowType::DailyMission);
    reddot = false;
    emit changed();
}
