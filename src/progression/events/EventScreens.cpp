#include "progression/events/EventScreens.h"

#include "progression/events/gift/GiftEventItemInMenu.h"

EventRow* EventScreensMaker::CreateGiftEventRow(SceneObject& column, const Record<nimbo::GiftEventInfo>& event)
{
    auto* card = column.Create<GiftEventItemInMenu>();
    card->Set(event);
    return card;
}
