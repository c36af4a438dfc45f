#pragma once

#include "people/groups/GroupListItem.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <memory>

// The rows of the groups tab for a ListView: the public groups first, then the player's own.
class GroupList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole,
        NameRole,
        IconRole,
        GlobalRole,
        OnlineCountRole,
        LockedRole,
        ChannelRole, // of an own group's chat, which its dot goes by; 0 for a public group
    };

    using QAbstractListModel::QAbstractListModel;

    void Replace(std::vector<std::unique_ptr<GroupListItem>> rows);
    void Clear() { Replace({}); }
    // The first public row of each group gets its count; a group without a row is skipped.
    void SetOnlineCounts(const Records<nimbo::PublicGroupInfo>& groups);
    // Locks by the ids of the own groups that are locked now; a change redraws only the rows that change.
    void SetLocks(const std::function<bool(int groupId)>& isLocked);
    // Public groups' names are in the language of the moment.
    void Redraw();

    const GroupListItem* At(int row) const;
    int Count() const { return static_cast<int>(m_rows.size()); }

    int rowCount(const QModelIndex& = {}) const override { return Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void Changed(int row, const QList<int>& roles);

    std::vector<std::unique_ptr<GroupListItem>> m_rows;
};
