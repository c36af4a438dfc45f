/*
 * Counts the session's missions when the object is created and whenever asked, and keeps the
 * results as plain values. Each change ends in one signal, on which the view reads all of them
 * again.
 */
#include "progression/events/missions/DailyMissionInHeader.h"

#include "progression/events/missions/SessionMissions.h"
#include "shell/UI_Manager.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

DailyMissionInHeader::DailyMissionInHeader()
    : ViewObject(Layer::Embedded)
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &DailyMissionInHeader::changed);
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
    m_done = done;
    m_total = total;
    // The cast keeps the fraction, so 3 of 4 gives 0.75 where whole numbers would give 0; an empty
    // set gives 0 without dividing.
    fillerImage = total > 0 ? double(done) / total : 0;
    completedIcon = done >= total;
    emit changed();
}

QString DailyMissionInHeader::CountText() const
{
    return Texts::Progress(m_done, m_total);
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
