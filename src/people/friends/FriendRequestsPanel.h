#pragma once

#include "messages/hub/Friends.h"
#include "shell/windows/UI_WindowBase.h"

class FriendRequestItem;

// The friend requests that wait for the player's answer, each with accept and reject. The friends model hands it
// every change, whether it is open or not.
class FriendRequestsPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QVariantList requests READ Requests NOTIFY requestsChanged)
    Q_PROPERTY(bool noRequest READ NoRequest NOTIFY requestsChanged)

public:
    FriendRequestsPanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    void SetFriendRequests(const Records<nimbo::Friend>& requests);
    // The dots that tell of requests, on the friends sub-tab and the footer's people tab.
    static void ShowRequestDots(bool shown);

    const QList<FriendRequestItem*>& Items() const { return m_items; }

signals:
    void requestsChanged();

protected:
    void OnCreated() override;

private:
    QVariantList Requests() const;
    bool NoRequest() const { return m_items.isEmpty(); }

    QList<FriendRequestItem*> m_items;
};
