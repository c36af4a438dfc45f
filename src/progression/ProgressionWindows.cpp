#include "progression/ProgressionWindows.h"

#include "progression/events/missions/UI_DailyMission.h"
#include "shell/UI_Manager.h"

void AddProgressionWindows(UI_Manager& ui)
{
    ui.AddWindowMaker(WindowType::DailyMission, [&ui] { return ui.Create<UI_DailyMission>(); });
}
