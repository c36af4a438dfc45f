#pragma once

#include "engine/SceneObject.h"
#include "shell/Ports.h"

// What the shell asks to be refreshed at start on behalf of rewards: the free-coins section, when the shop has made it
// (it refreshes itself whenever it shows), and the daily missions' dot in the header.
class RewardHints : public SceneObject, public shell::RewardHints {
    Q_OBJECT

public:
    void RefreshFreeCoinButtons() override;
    void ShowDailyMissionDot() override;
};
