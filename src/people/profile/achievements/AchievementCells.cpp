#include "people/profile/achievements/AchievementCells.h"

#include "people/profile/achievements/AchItemInProfile.h"

#include <algorithm>

void FillAchievementCells(SceneObject& parent, const Records<common::nimbo::UserAchievement>& achievements,
                          bool isOtherProfile, std::vector<AchItemInProfile*>& cells,
                          const std::function<void()>& shown)
{
    std::vector<Record<common::nimbo::UserAchievement>> ordered(achievements.begin(), achievements.end());
    std::ranges::stable_partition(ordered, [](const auto& achievement) { return achievement->IsUnlocked; });

    while (cells.size() < ordered.size())
        cells.push_back(parent.Create<AchItemInProfile>());
    const std::vector<AchItemInProfile*> leftOver(cells.begin() + std::ssize(ordered), cells.end());
    cells.resize(ordered.size());
    for (std::size_t index = 0; index < ordered.size(); ++index)
        cells[index]->Set(ordered[index], isOtherProfile);
    shown();
    for (AchItemInProfile* cell : leftOver)
        cell->Destroy();
}
