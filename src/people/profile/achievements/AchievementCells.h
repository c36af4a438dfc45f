#pragma once

#include "messages/hub/Levels.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <vector>

class AchItemInProfile;
class SceneObject;

// A profile's achievement strip, for a list that makes only the cells in sight: unlocked first, then locked, each
// group in the server's order. The cells are kept from one reply to the next and set again in place, so that a cell
// shows a new achievement by itself; only the cells past the shorter of the two lists are made or ended.
class AchievementCells : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // The cells are made under `holder`, in the own profile's form or in another player's.
    AchievementCells(SceneObject& holder, bool isOtherProfile, QObject* parent);

    void Set(const Records<common::nimbo::UserAchievement>& achievements);
    const std::vector<AchItemInProfile*>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    // One role, which a view's delegate also reads as its modelData.
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

private:
    SceneObject& m_holder;
    const bool m_isOtherProfile;
    std::vector<AchItemInProfile*> m_rows;
};
