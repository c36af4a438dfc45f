/*
 * Serves a profile's achievements as a list model whose rows are objects. Set orders the records,
 * refills the rows that both lists share, then adds or removes rows at the tail. Refilled rows
 * announce their own changes, so the model emits no dataChanged for them.
 */
#include "people/profile/achievements/AchievementCells.h"

#include "people/profile/achievements/AchItemInProfile.h"

#include <algorithm>

// The holder is kept by reference and must still exist whenever Set makes rows.
AchievementCells::AchievementCells(SceneObject& holder, bool isOtherProfile, QObject* parent)
    : QAbstractListModel(parent)
    , m_holder(holder)
    , m_isOtherProfile(isOtherProfile)
{
}

void AchievementCells::Set(const Records<common::nimbo::UserAchievement>& achievements)
{
    // Sorting a copy leaves the caller's list as it was. With A and C locked and B and D unlocked,
    // A B C D becomes B D A C.
    std::vector<Record<common::nimbo::UserAchievement>> ordered(achievements.begin(), achievements.end());
    std::ranges::stable_partition(ordered, [](const auto& achievement) { return achievement->IsUnlocked; });

    const std::size_t before = m_rows.size();
    const std::size_t after = ordered.size();
    // Going from 5 rows to 3 refills rows 0 to 2 and removes 3 and 4; going from 3 to 5 refills 0
    // to 2 and inserts 3 and 4.
    for (std::size_t i = 0; i < std::min(before, after); ++i)
        m_rows[i]->Set(ordered[i], m_isOtherProfile);
    if (after > before) {
        // Qt takes the last row inclusively, hence the minus one.
        beginInsertRows({}, static_cast<int>(before), static_cast<int>(after) - 1);
        for (std::size_t i = before; i < after; ++i) {
            auto* row = m_holder.Create<AchItemInProfile>();
            // Filled before the insertion ends, since a view may then read the row at once.
            row->Set(ordered[i], m_isOtherProfile);
            m_rows.push_back(row);
        }
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, static_cast<int>(after), static_cast<int>(before) - 1);
        // Copied first, because the resize drops these pointers and the rows still have to be
        // destroyed.
        const std::vector<AchItemInProfile*> surplus(m_rows.begin() + static_cast<qsizetype>(after), m_rows.end());
        m_rows.resize(after);
        endRemoveRows();
        // Once the view has let go of them.
        for (AchItemInProfile* row : surplus)
            row->Destroy();
    }
}

QVariant AchievementCells::data(const QModelIndex& index, int role) const
{
    // Another role or a row out of range gives an invalid QVariant.
    if (role != Qt::UserRole || index.row() < 0 || index.row() >= rowCount())
        return {};
    return QVariant::fromValue(m_rows[index.row()]);
}
