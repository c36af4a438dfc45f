#include "people/groups/invitations/GroupRequestsPanel.h"

#include "people/friends/FriendRequestItem.h"
#include "ui/stage/ViewList.h"

GroupRequestsPanel::GroupRequestsPanel()
    : UI_WindowBase(WindowType::GroupRequests, Layer::Pages)
{
}

void GroupRequestsPanel::SetFriendRequests(const Records<nimbo::Friend>& friendRequests)
{
    const QList<FriendRequestItem*> old = std::exchange(m_items, FriendRequestItem::Rows(friendRequests, this));
    emit requestsChanged();
    for (FriendRequestItem* item : old)
        item->deleteLater();
}

QVariantList GroupRequestsPanel::Requests() const
{
    return ViewList(m_items);
}
