#pragma once

#include "chat/Ports.h"
#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "messages/hub/Groups.h"

// The groups of the main scene: made with it, it asks for the groups once, keeps the public groups for the whole run,
// gives the live chat its channel, has the group chats made and sets the invitation dots. It announces every
// invitation with a banner and opens the invitation list or a group's page where a push message or a link asks.
// The groups tab's rows are made only when the tab is first shown.
//
// Chat reaches it through `chatports::groups`; the links and push messages through the people places.
class GroupsInitilize : public SceneObject, public chatports::Groups {
    Q_OBJECT

public:
    static inline GroupsInitilize* instance = nullptr;

    // The public groups of the latest groups reply, in its order.
    Records<nimbo::PublicGroupInfo> publicGropus = Records<nimbo::PublicGroupInfo>::Empty();
    // Where the group chats of the start-up go: none gives them to the chat's own place.
    SceneObject* chatPanelsParent = nullptr;

    // Each goes home and shows the groups tab, whose next list then opens the invitations or the group's page.
    void OpenGroupRequests();
    void OpenGroupChat(int groupId);

    void CheckForGroupRequest();
    void OnGetGroups(const nimbo::GetGroupsRes& res);
    void OnGroupStatusChangedPersonal(const nimbo::GroupStatusChangedPersonalEvent& res);
    void OnGroupStatusChangedPublic(const nimbo::GroupStatusChangedPublicEvent& res);

    // For the chat.
    QList<int> PublicGroupIds() const override;
    SceneObject* ChatTab() const override;
    void UpdateOnlineCounts() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Publication<GroupsInitilize> m_publication{instance, this};
};
