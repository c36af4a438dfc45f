/*
 * Keeps a list model of achievement rows in step with the latest achievements, reusing row objects
 * and telling the view only of rows added or removed at the end.
 */
#include "people/profile/ProfileAchievements.h"

#include "people/profile/achievements/AchItemInProfile.h"

ProfileAchievements::ProfileAchievements(SceneObject& holder, QObject* parent)
    : QAbstractListModel(parent)
    , m_holder(holder)
{
}

// Going from five achievements to three sets rows 0 to 2 again and removes rows 3 and 4. An equal
// count emits no model signal.
void ProfileAchievements::Set(const std::vector<Record<common::nimbo::UserAchievement>>& achievements)
{
    const std::size_t before = m_rows.size();
    const std::size_t after = achievements.size();
    for (std::size_t i = 0; i < std::min(before, after); ++i)
        m_rows[i]->Set(achievements[i], false);
    if (after > before) {
        beginInsertRows({}, static_cast<int>(before), static_cast<int>(after) - 1);
        for (std::size_t i = before; i < after; ++i) {
            auto* row = m_holder.Create<AchItemInProfile>();
            row->Set(achievements[i], false);
            m_rows.push_back(row);
        }
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, static_cast<int>(after), static_cast<int>(before) - 1);
        // Copied before the resize, which drops the last pointers the model has to these rows.
        const std::vector<AchItemInProfile*> surplus(m_rows.begin() + static_cast<qsizetype>(after), m_rows.end());
        m_rows.resize(after);
        endRemoveRows();
        // Once the view has let go of them.
        for (AchItemInProfile* row : surplus)
            row->Destroy();
    }
}

QVariant ProfileAchievements::data(const QModelIndex& index, int role) const
{
    // Another role or a row out of range gives an invalid QVariant.
    if (role != Qt::UserRole || index.row() < 0 || index.row() >= rowCount())
        return {};
    return QVariant::fromValue(m_rows[index.row()]);
}
