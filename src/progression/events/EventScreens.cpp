#include "progression/events/EventScreens.h"

#include "progression/events/LeagueItemInMenu.h"
#include "progression/events/gift/GiftEventItemInMenu.h"

EventRow* EventScreens::CreateLeagueRow(SceneObject& column, const Record<nimbo::LeagueInfo>& league)
{
    auto* card = column.Create<LeagueItemInMenu>(league);
    card->Set(league);
    return card;
}

EventRow* EventScreens::CreateGiftEventRow(SceneObject& column, const Record<nimbo::GiftEventInfo>& event)
{
    auto* card = column.Create<GiftEventItemInMenu>();
    card->Set(event);
    return card;
}
