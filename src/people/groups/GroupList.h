#pragma once

#include "people/RowList.h"
#include "people/groups/GroupListItem.h"

// The rows of the groups tab for a ListView: the public groups first, then the player's own.
class GroupList : public RowList<GroupListItem> {
    Q_OBJECT
    QML_ANONYMOUS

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

    using RowList::RowList;

    void Replace(std::vector<std::unique_ptr<GroupListItem>> rows) { ReplaceRows(std::move(rows)); }
    void Clear() { Replace({}); }
    // The first public row of each group gets its count; a group without a row is skipped.
    void SetOnlineCounts(const Records<nimbo::PublicGroupInfo>& groups);
    // Locks by the ids of the own groups that are locked now; a change redraws only the rows that change.
    void SetLocks(const std::function<bool(int groupId)>& isLocked);
    // Public groups' names are in the language of the moment.
    void Redraw();

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void Changed(int row, const QList<int>& roles);
};
