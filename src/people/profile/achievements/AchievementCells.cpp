#include "people/profile/achievements/AchievementCells.h"

#include "people/profile/achievements/AchItemInProfile.h"

void RemakeAchievementCells(SceneObject& parent, const Records<common::nimbo::UserAchievement>& achievements,
                            bool isOtherProfile, std::vector<AchItemInProfile*>& cells,
                            const std::function<void()>& shown)
{
    const std::vector<AchItemInProfile*> old = std::exchange(cells, {});
    for (const bool unlocked : {true, false}) {
        for (const auto& achievement : achievements) {
            if (achievement->IsUnlocked != unlocked)
                continue;
            auto* cell = parent.Create<AchItemInProfile>();
            cell->Set(achievement, isOtherProfile);
            cells.push_back(cell);
        }
    }
    shown();
    for (AchItemInProfile* cell : old)
        cell->Destroy();
}
