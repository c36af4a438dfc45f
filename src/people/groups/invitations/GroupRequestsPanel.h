#pragma once

#include "messages/hub/Friends.h"
#include "shell/windows/UI_WindowBase.h"

class FriendRequestItem;

// Window 12: a list of friend requests kept under the group requests' window. The group invitations show in window 30;
// nothing in the app opens this one.
class GroupRequestsPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QVariantList requests READ Requests NOTIFY requestsChanged)
    Q_PROPERTY(bool noRequest READ NoRequest NOTIFY requestsChanged)

public:
    GroupRequestsPanel();

    // The rows of the requests in place of those shown; a null or empty list shows the no-request note.
    void SetFriendRequests(const Records<nimbo::Friend>& friendRequests);
    int RowCount() const { return int(m_items.size()); }

signals:
    void requestsChanged();

private:
    QVariantList Requests() const;
    bool NoRequest() const { return m_items.isEmpty(); }

    QList<FriendRequestItem*> m_items;
};
