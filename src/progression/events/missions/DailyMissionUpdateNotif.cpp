/*
 * Shows one pushed mission as a short timed sequence. Setting it up writes the starting state,
 * starts one routine that takes the notice away and another that fills the bar, then stores the
 * pushed mission and has the header count again. The amount stored before is where the bar starts,
 * so it has to be read ahead of that replacement.
 */
#include "progression/events/missions/DailyMissionUpdateNotif.h"

#include "engine/Tween.h"
#include "messages/hub/ProgressBar.h"
#include "progression/events/missions/DailyMissionInHeader.h"
#include "progression/events/missions/SessionMissions.h"
#include "shell/UI_Manager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

namespace {

constexpr Seconds PauseBeforeFill = 0.5s;
constexpr Seconds FillTime = 1s;

} // namespace

DailyMissionUpdateNotif::DailyMissionUpdateNotif()
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &DailyMissionUpdateNotif::changed);
}

QString DailyMissionUpdateNotif::DescText() const
{
    return UI_Manager::LocalisedString(descText);
}

// With blanks around the slash, which in Persian puts the required amount first.
QString DailyMissionUpdateNotif::FillerText() const
{
    return Texts::Progress(m_shownAmount, m_shownRequired, Texts::Slash::Spaced);
}

void DailyMissionUpdateNotif::Set(const nimbo::MissionTask& mission)
{
    descText = mission.LocalisedTitle;
    m_icon = SessionMissions::IconPath(mission);
    if (mission.IsFinished())
        claimBtn = true;
    StartRoutine(this, Remove());

    // Read before the set takes the pushed mission. With no mission stored at all, the bar starts empty.
    const Record<nimbo::MissionTask> old = FindMissionById(mission.ID);
    const int oldAmount = old ? old->CurrentAmount : 0;
    m_shownAmount = oldAmount;
    m_shownRequired = mission.RequiredAmount;
    // The old amount is measured against the new requirement, so that both ends of the fill are on
    // one scale. With 2 stored and 3 of 5 pushed, the bar runs from the fill for 2 of 5 to that
    // for 3 of 5.
    filler = nimbo::FillTowards(mission.RequiredAmount, oldAmount);
    emit changed();
    StartRoutine(this, Progress(mission.CurrentAmount, mission.RequiredAmount));

    // The header counts from the stored set, so the replacement has to come before its update.
    UpdateOldMission(mission);
    if (DailyMissionInHeader::instance)
        DailyMissionInHeader::instance->UpdateDailyMissionInHeader();
}

Routine DailyMissionUpdateNotif::Remove()
{
    co_await Wait(TimeOnScreen);
    Disappear();
}

Routine DailyMissionUpdateNotif::Progress(int currentAmount, int requiredAmount)
{
    co_await Wait(PauseBeforeFill);
    // Starts from the value on show, and signals at each step because the view follows the bar
    // only through that signal.
    m_fill = StartTween(this, {.from = filler,
                               .to = nimbo::FillTowards(requiredAmount, currentAmount),
                               .duration = FillTime,
                               .onUpdate = [this](double now) {
                                   filler = now;
                                   emit changed();
                               }});
    // The tween runs beside this routine, so the wait lasts as long as the fill. The counter
    // therefore keeps the old amount until the bar has arrived, then changes in one step.
    co_await Wait(FillTime);
    m_shownAmount = currentAmount;
    m_shownRequired = requiredAmount;
    emit changed();
}

void DailyMissionUpdateNotif::GotoDailyMissions()
{
    // During the tutorial or a level-up the tap is dropped, and no window is closed or opened.
    if (shell::tutorial->IsInTutorial() || UI_Manager::Instance->isInLevelUp)
        return;
    UI_Manager& ui = *UI_Manager::Instance;
    // An open window is built again from the set as it is now.
    if (ui.IsWindowOpen(WindowType::DailyMission))
        ui.CloseWindow(WindowType::DailyMission);
    ui.OpenWindow(WindowType::DailyMission);
}

Record<nimbo::MissionTask> DailyMissionUpdateNotif::FindMissionById(int id)
{
    const auto& list = SessionMissions::Set()->List;
    for (const auto& mission : list) {
        // Empty entries in the list are passed over before their id is read.
        if (mission && mission->ID == id)
            return mission;
    }
    return list.empty() ? Record<nimbo::MissionTask>() : *list.begin();
}

void DailyMissionUpdateNotif::UpdateOldMission(const nimbo::MissionTask& mission)
{
    if (auto& set = SessionMissions::Set())
        set.Edit().Replace(mission);
}

void DailyMissionNotices::ShowMissionProgress(const nimbo::MissionTask& mission)
{
    // The notice itself stores the pushed mission, so without a banner manager the progress is
    // neither shown nor stored.
    if (BannerNotificationManager::instance)
        BannerNotificationManager::instance->NewNotice<DailyMissionUpdateNotif>()->Set(mission);
}
