/*
 * Passes the shell's two refresh calls on to the free-coins panel and the mission header, and
 * drops a call whose target does not exist.
 */
#include "progression/events/freecoins/RewardHints.h"

#include "progression/events/freecoins/FreeCoinPanel.h"
#include "progression/events/missions/DailyMissionInHeader.h"

void RewardHints::RefreshFreeCoinButtons()
{
    if (FreeCoinPanel::instance)
        FreeCoinPanel::instance->RefreshButtonsState();
}

void RewardHints::ShowDailyMissionDot()
{
    if (DailyMissionInHeader::instance)
        DailyMissionInHeader::instance->ShowDailyMissionDot();
}
