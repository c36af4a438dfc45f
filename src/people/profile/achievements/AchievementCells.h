#pragma once

#include "messages/hub/Levels.h"

#include <functional>
#include <vector>

class AchItemInProfile;
class SceneObject;

// Makes a profile's achievement cells anew under `parent`: unlocked first, then locked, each group in the server's
// order. `shown` hands the new cells to the view, and only then do the old ones go, so that no cell of the view is
// left without its object.
void RemakeAchievementCells(SceneObject& parent, const Records<common::nimbo::UserAchievement>& achievements,
                            bool isOtherProfile, std::vector<AchItemInProfile*>& cells,
                            const std::function<void()>& shown);
