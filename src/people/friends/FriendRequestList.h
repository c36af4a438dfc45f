#pragma once

#include "messages/hub/Friends.h"
#include "shell/windows/UI_WindowBase.h"

class FriendRequestItem;

// A window that lists friend requests, one row each with accept and reject.
class FriendRequestList : public UI_WindowBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList requests READ Requests NOTIFY requestsChanged)
    Q_PROPERTY(bool noRequest READ NoRequest NOTIFY requestsChanged)

public:
    using UI_WindowBase::UI_WindowBase;

    // The rows of the requests in place of those shown; a null or empty list shows the no-request note.
    void ShowRequests(const Records<nimbo::Friend>& requests);
    int RowCount() const { return int(m_items.size()); }

signals:
    void requestsChanged();

private:
    QVariantList Requests() const;
    bool NoRequest() const { return m_items.isEmpty(); }

    QList<FriendRequestItem*> m_items;
};
