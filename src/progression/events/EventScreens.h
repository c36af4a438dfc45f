#pragma once

#include "engine/SceneObject.h"
#include "lobby/Ports.h"

// The lobby's rows of the running events, each the card of its kind, and what follows a marathon's game. It holds no
// state: the lobby owns the rows.
class EventScreens : public SceneObject, public lobby::EventScreens {
    Q_OBJECT

public:
    EventRow* CreateLeagueRow(SceneObject& column, const Record<nimbo::LeagueInfo>& league) override;
    EventRow* CreateMarathonRow(SceneObject& column, const Record<nimbo::MarathonInfo>& marathon) override;
    void ShowMarathonWin() override;
    EventRow* CreateGiftEventRow(SceneObject& column, const Record<nimbo::GiftEventInfo>& event) override;
    EventRow* CreateZurEventRow(SceneObject& column, const Record<nimbo::ZurEventInfo>& event) override;
};
