#include "people/friends/FriendRequestList.h"

#include "people/friends/FriendRequestItem.h"
#include "ui/stage/ViewList.h"

void FriendRequestList::ShowRequests(const Records<nimbo::Friend>& requests)
{
    // The old rows go once the view has let go of them.
    const QList<FriendRequestItem*> old = std::exchange(m_items, FriendRequestItem::Rows(requests, this));
    emit requestsChanged();
    for (FriendRequestItem* item : old)
        item->deleteLater();
}

QVariantList FriendRequestList::Requests() const
{
    return ViewList(m_items);
}
