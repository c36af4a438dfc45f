/*
 * Builds the lobby's event cards: each is created under the caller's column, filled from its
 * record by Set, and returned as a plain EventRow. Set must run before the card is used, since
 * names, taps and countdowns read the record it stores.
 */
#include "progression/events/EventScreens.h"

#include "progression/events/LeagueItemInMenu.h"
#include "progression/events/MarathonItemInMenu.h"
#include "progression/events/digmap/ZurEventItemInMenu.h"
#include "progression/events/gift/GiftEventItemInMenu.h"
#include "progression/events/marathon/MarathonWinAndLosePanel.h"
#include "shell/UI_Manager.h"

EventRow* EventScreens::CreateLeagueRow(SceneObject& column, const Record<nimbo::LeagueInfo>& league)
{
    // The record goes to the constructor too, because whether the league is a cash league, and so
    // whether it has a dot, is fixed there.
    auto* card = column.Create<LeagueItemInMenu>(league);
    card->Set(league);
    return card;
}

EventRow* EventScreens::CreateMarathonRow(SceneObject& column, const Record<nimbo::MarathonInfo>& marathon)
{
    auto* card = column.Create<MarathonItemInMenu>();
    card->Set(marathon);
    return card;
}

void EventScreens::ShowMarathonWin()
{
    UI_Manager::Instance->Create<MarathonWinAndLosePanel>();
}
EventRow* EventScreens::CreateGiftEventRow(SceneObject& column, const Record<nimbo::GiftEventInfo>& event)
{
    auto* card = column.Create<GiftEventItemInMenu>();
    card->Set(event);
    return card;
}

EventRow* EventScreens::CreateZurEventRow(SceneObject& column, const Record<nimbo::ZurEventInfo>& event)
{
    auto* card = column.Create<ZurEventItemInMenu>();
    card->Set(event);
    return card;
}
