#pragma once

#include "messages/hub/Levels.h"

#include <functional>
#include <vector>

class AchItemInProfile;
class SceneObject;

// Fills a profile's achievement cells: unlocked first, then locked, each group in the server's order. The cells there
// are take the new achievements, so that a strip of the same length is only rebound, and those missing are made under
// `parent`. `shown` hands the cells to the view, and only then do the cells left over go, so that no cell of the view
// is left without its object.
void FillAchievementCells(SceneObject& parent, const Records<common::nimbo::UserAchievement>& achievements,
                          bool isOtherProfile, std::vector<AchItemInProfile*>& cells,
                          const std::function<void()>& shown);
