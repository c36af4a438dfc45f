#include "progression/ProgressionWindows.h"

#include "progression/events/gift/UI_GiftEventMainPanel.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "shell/UI_Manager.h"

void AddProgressionWindows(UI_Manager& ui)
{
    ui.AddWindowMaker(WindowType::GiftEventMain, [&ui] { return ui.Create<UI_GiftEventMainPanel>(); });
    ui.AddWindowMaker(WindowType::Leaderboard, [&ui] { return ui.Create<LeaderboardPanel>(); });
}
