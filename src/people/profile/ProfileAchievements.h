#pragma once

#include "messages/hub/Levels.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <vector>

class AchItemInProfile;
class SceneObject;

// The rows of the own profile's achievement strip, for a list that makes only those in sight. The rows are kept from
// one reply to the next and set again in place, so that a row shows a new achievement by itself; only the rows past
// the shorter of the two lists are made or ended.
class ProfileAchievements : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The rows are made under `holder`.
    ProfileAchievements(SceneObject& holder, QObject* parent);

    void Set(const std::vector<Record<common::nimbo::UserAchievement>>& achievements);
    const std::vector<AchItemInProfile*>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    // One role, which a view's delegate also reads as its modelData.
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

private:
    SceneObject& m_holder;
    std::vector<AchItemInProfile*> m_rows;
};
