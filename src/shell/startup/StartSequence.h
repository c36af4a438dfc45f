#pragma once

#include "engine/Routine.h"
#include "shell/startup/StartCover.h"

// What the main scene does as it starts: it opens the lobby, follows a tapped push message, returns the memory that the
// start freed, and then shows the hub's announcement and the new daily missions, one after the other.
class StartSequence : public SceneObject {
private:
    void OnStart() override;

    static Routine ReturnStartMemory();
    static Routine ShowPopupThenMissions();
    static Routine ShowDailyMissionsOnce();

    StartCover* const initializeLoadingPanel = Create<StartCover>();
};
