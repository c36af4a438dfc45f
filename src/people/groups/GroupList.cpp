/*
 * Serves the group rows to a list view by role and updates online counts and locks in place. Each
 * update compares the old value with the new one and announces just the row and role that differ,
 * so the view need not rebuild. Public rows take counts and own rows take locks, told apart by
 * isGlobal.
 */
#include "people/groups/GroupList.h"

void GroupList::SetOnlineCounts(const Records<nimbo::PublicGroupInfo>& groups)
{
    for (const Record<nimbo::PublicGroupInfo>& group : groups) {
        if (!group)
            continue;
        for (int i = 0; i < Count(); ++i) {
            GroupListItem& row = *m_rows[i];
            // The id alone is not enough: an own row with the same id must not take a public
            // group's count.
            if (!row.isGlobal || row.id != group->ID)
                continue;
            const int before = row.onlinePlayersCount;
            row.SetOnlineCount(group->OnlinePlayersID);
            // A list of 5 players replaced by 5 others leaves the count as it was, so nothing is
            // announced.
            if (row.onlinePlayersCount != before)
                Changed(i, {OnlineCountRole});
            break;
        }
    }
}

void GroupList::SetLocks(const std::function<bool(int groupId)>& isLocked)
{
    for (int i = 0; i < Count(); ++i) {
        GroupListItem& row = *m_rows[i];
        if (row.isGlobal)
            continue;
        const bool locked = isLocked(row.id);
        if (locked != row.isLocked) {
            row.isLocked = locked;
            Changed(i, {LockedRole});
        }
    }
}

void GroupList::Redraw()
{
    // The name is the one role that depends on the language.
    RedrawRole(NameRole);
}

void GroupList::Changed(int row, const QList<int>& roles)
{
    emit dataChanged(index(row), index(row), roles);
}

QVariant GroupList::data(const QModelIndex& index, int role) const
{
    const GroupListItem* row = At(index.row());
    if (!row)
        return {};
    switch (role) {
    case IdRole:
        return row->id;
    case NameRole:
        return row->Name();
    case IconRole:
        return row->iconId;
    case GlobalRole:
        return row->isGlobal;
    case OnlineCountRole:
        return row->onlinePlayersCount;
    case LockedRole:
        return row->isLocked;
    case ChannelRole:
        return row->isGlobal ? 0 : row->redDot.Code;
    default:
        return {};
    }
}

QHash<int, QByteArray> GroupList::roleNames() const
{
    // The view's delegates find the values by these names, so a rename here has to be made there
    // too.
    return {{IdRole, "groupId"},
            {NameRole, "name"},
            {IconRole, "iconId"},
            {GlobalRole, "isGlobal"},
            {OnlineCountRole, "onlineCount"},
            {LockedRole, "locked"},
            {ChannelRole, "channelId"}};
}
