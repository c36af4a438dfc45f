#include "progression/ProgressionWindows.h"

#include "progression/events/digmap/Window_ZurCollectibles.h"
#include "progression/events/digmap/Window_ZurEvent.h"
#include "progression/events/gift/UI_GiftEventMainPanel.h"
#include "progression/events/marathon/UI_MarathonPanel.h"
#include "progression/events/missions/UI_DailyMission.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "shell/UI_Manager.h"

void AddProgressionWindows(UI_Manager& ui)
{
    ui.AddWindowMaker(WindowType::GiftEventMain, [&ui] { return ui.Create<UI_GiftEventMainPanel>(); });
    ui.AddWindowMaker(WindowType::Leaderboard, [&ui] { return ui.Create<LeaderboardPanel>(); });
    ui.AddWindowMaker(WindowType::MarathonPanel, [&ui] { return ui.Create<UI_MarathonPanel>(); });
    ui.AddWindowMaker(WindowType::DailyMission, [&ui] { return ui.Create<UI_DailyMission>(); });

    // The dig map and its collectibles come together: the map hands every event record to the collectibles.
    const auto digMap = [&ui]() -> UI_WindowBase* {
        if (ui.GetWindow(WindowType::ZurEventMain))
            return nullptr;
        auto* collectibles = ui.Create<Window_ZurCollectibles>();
        ui.RemoveAndAddWindow(collectibles);
        return ui.Create<Window_ZurEvent>(*collectibles);
    };
    ui.AddWindowMaker(WindowType::ZurEventMain, digMap);
    ui.AddWindowMaker(WindowType::ZurCollectibles, digMap);
}
