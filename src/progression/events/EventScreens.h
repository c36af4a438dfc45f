#pragma once

#include "engine/SceneObject.h"
#include "lobby/Ports.h"

// The cards of the running events in the lobby's list, and what follows a marathon's game.
class EventScreens : public SceneObject, public lobby::EventScreens {
    Q_OBJECT

public:
    EventRow* CreateMarathonRow(SceneObject& column, const Record<nimbo::MarathonInfo>& marathon) override;
    void ShowMarathonWin() override;
};
