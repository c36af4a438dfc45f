#pragma once

#include "people/friends/FriendRequestList.h"

// The friend requests that wait for the player's answer, each with accept and reject. The friends model hands it
// every change, whether it is open or not.
class FriendRequestsPanel : public FriendRequestList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")

public:
    FriendRequestsPanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    void SetFriendRequests(const Records<nimbo::Friend>& requests);
    // The dots that tell of requests, on the friends sub-tab and the footer's people tab.
    static void ShowRequestDots(bool shown);

protected:
    void OnCreated() override;
};
