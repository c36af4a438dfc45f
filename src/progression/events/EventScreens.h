#pragma once

#include "engine/SceneObject.h"
#include "lobby/Ports.h"

// The cards of the running events, as the lobby's rows ask for them.
class EventScreensMaker : public SceneObject, public lobby::EventScreens {
public:
    EventRow* CreateGiftEventRow(SceneObject& column, const Record<nimbo::GiftEventInfo>& event) override;
};
