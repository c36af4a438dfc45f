#include "people/groups/invitations/GroupRequestsPanel.h"

#include "people/friends/FriendRequestItem.h"
#include "ui/stage/ViewList.h"

GroupRequestsPanel::GroupRequestsPanel()
    : UI_WindowBase(WindowType::GroupRequests, Layer::Pages)
{
}

void GroupRequestsPanel::SetFriendRequests(const Records<nimbo::Friend>& friendRequests)
{
    const QList<FriendRequestItem*> old = std::exchange(m_items, {});
    for (const Record<nimbo::Friend>& entry : friendRequests) {
        if (!entry || !entry->UserInfo)
            continue;
        auto* item = new FriendRequestItem(this);
        item->SetItem(*entry);
        m_items.push_back(item);
    }
    emit requestsChanged();
    for (FriendRequestItem* item : old)
        item->deleteLater();
}

QVariantList GroupRequestsPanel::Requests() const
{
    return ViewList(m_items);
}
