#pragma once

#include "engine/SceneObject.h"

// Ends the player's stay when the hub says that the account is no longer this device's.
class ForcedLogout : public SceneObject {
private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnForceLogout();
};
