#pragma once

#include "engine/SceneObject.h"
#include "shell/Ports.h"

// The places among friends and groups that links and push messages lead to: the friends' to the friends model, the
// groups' to the groups start-up, each of the main scene.
class PeoplePlaces : public SceneObject, public shell::PeoplePlaces {
    Q_OBJECT

public:
    void OpenFriendRequestsPanel() override;
    void OpenGroupRequests() override;
    void OpenGroupChat(int groupId) override;
    void WaitForFriendsListAndGetStatus() override;
    void InviteClicked() override;
    void GroupsTabBtnClicked() override;
    void OpenCreateGroupPanel() override;
};
