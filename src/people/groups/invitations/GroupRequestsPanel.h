#pragma once

#include "people/friends/FriendRequestList.h"

// Window 12: a list of friend requests kept under the group requests' window. The group invitations show in window 30;
// nothing in the app opens this one.
class GroupRequestsPanel : public FriendRequestList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")

public:
    GroupRequestsPanel();

    void SetFriendRequests(const Records<nimbo::Friend>& friendRequests) { ShowRequests(friendRequests); }
};
