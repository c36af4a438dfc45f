#include "progression/events/EventScreens.h"

#include "progression/events/LeagueItemInMenu.h"

EventRow* EventScreens::CreateLeagueRow(SceneObject& column, const Record<nimbo::LeagueInfo>& league)
{
    auto* card = column.Create<LeagueItemInMenu>(league);
    card->Set(league);
    return card;
}
