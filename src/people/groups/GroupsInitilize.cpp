/*
 * Loads the player's groups at start-up and spreads the reply: the public groups are kept here,
 * the first may become the live chat, and the rows, chat panels and dots follow from the rest. It
 * also listens to the hub's group pushes, turning a personal one into an invitation banner and a
 * dot. The groups tab may not exist yet, so each use of its manager is checked first. The two open
 * methods leave a wish on that manager once the tab is open.
 */
#include "people/groups/GroupsInitilize.h"

#include "chat/manager/ChatManager.h"
#include "codec/Enum.h"
#include "engine/Log.h"
#include "people/groups/GroupsManager.h"
#include "shell/UI_Manager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/requests/Request.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

void GroupsInitilize::OnCreated()
{
    // Subscribed before the list is asked for, so that a push arriving during the request is not
    // missed.
    NetworkManager::ServerGroupStatusChangedPersonal.Subscribe(this, &GroupsInitilize::OnGroupStatusChangedPersonal);
    NetworkManager::ServerGroupStatusChangedPublic.Subscribe(this, &GroupsInitilize::OnGroupStatusChangedPublic);
    CheckForGroupRequest();
}

void GroupsInitilize::OnDestroyed()
{
    // The events are static and outlive this object.
    NetworkManager::ServerGroupStatusChangedPersonal.Unsubscribe(this);
    NetworkManager::ServerGroupStatusChangedPublic.Unsubscribe(this);
}

void GroupsInitilize::CheckForGroupRequest()
{
    Request(this, NetworkManager::GetGroups).WithOverlay().Then([this](const nimbo::GetGroupsRes& res) {
        OnGetGroups(res);
    });
}

void GroupsInitilize::OnGetGroups(const nimbo::GetGroupsRes& res)
{
    // A null list becomes an empty one, so the code that walks it later needs no null check.
    publicGropus = res.PublicGroups.IsNull() ? Records<nimbo::PublicGroupInfo>::Empty() : res.PublicGroups;
    const Record<nimbo::PublicGroupInfo> first = publicGropus.At(0);
    // The first public group becomes the live chat, provided that the configuration turns it on
    // and the list has a first entry.
    if (NetworkManager::Configs->Configs->EnableLiveChat && first && ChatManager::instance)
        ChatManager::instance->SetLiveChat(first->ID);

    // The tab's rows wait for its first showing; until then the start-up sets only the invitation count's dots.
    if (GroupsManager::instance)
        GroupsManager::instance->CreateGroupItems(res, true);
    else
        GroupsManager::ShowRequestDots(GroupsManager::CountRequests(res.Groups));

    int requests = 0;
    if (!res.Groups.empty()) {
        requests = GroupsManager::CountRequests(res.Groups);
        // The panels go under the groups tab's chat area when there is one, and otherwise under
        // chatPanelsParent.
        if (ChatManager::instance)
            ChatManager::instance->CreateChatPanelsForGroups(res.Groups, ChatTab() ? ChatTab() : chatPanelsParent,
                                                             false);
    }
    // Called for 0 requests too, which clears a dot left from before.
    RedDotManager::instance->ShowOrHideRedDot(requests > 0, RedDotType::FriendsAndGroups_Groups);
    RedDotManager::instance->RefreshSomeRedDots(false, true, true);
}

void GroupsInitilize::OnGroupStatusChangedPersonal(const nimbo::GroupStatusChangedPersonalEvent& res)
{
    Log::Info("OnGroupStatusChangedPersonal");
    // Id 0 counts as no group, and such a push raises neither banner nor dot.
    if (res.GroupID == 0) {
        Log::Warning("A group push without its group is ignored");
        return;
    }
    // Copied because the content function can run after this handler has returned, when the push
    // may be gone.
    const QString groupName = res.GroupName;
    BannerNotificationManager::instance->NewNotification(
        this, {.place = BannerNotifPlace::GroupRequest,
               .code = 0,
               .title = LocalText::Key("group_invitation"),
               .content = LocalText([groupName] {
                   return Texts::Get("invited_to_group_notif") + " " + groupName + QString::fromUtf8(" دعوت شدی. ");
               }),
               .iconName = SpriteName::Group,
               .iconColor = ColorName::C61,
               .onBannerClicked = [this] { OpenGroupRequests(); }});
    // No count is needed here: the push itself means that at least one invitation waits.
    RedDotManager::instance->ShowOrHideRedDot(true, RedDotType::FriendsAndGroups_Groups);
    RedDotManager::instance->RefreshFriendsInNavigationbar();
}

void GroupsInitilize::OnGroupStatusChangedPublic(const nimbo::GroupStatusChangedPublicEvent& res)
{
    // Public changes are logged and change no state here.
    Log::Info("OnGroupStatusChangedPublic " + wire::EnumName(res.Status));
}

void GroupsInitilize::OpenGroupRequests()
{
    // Going home comes first, then the tab. The manager is looked up last because it is made
    // together with the people window, which opening the tab may bring about. The flag only
    // records the wish; the manager has to act on it.
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OpenGroupsTab();
    if (GroupsManager::instance)
        GroupsManager::instance->shouldOpenRequests = true;
}

void GroupsInitilize::OpenGroupChat(int groupId)
{
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OpenGroupsTab();
    // Leaves the group's id as the wish, after the same steps as for the requests.
    if (GroupsManager::instance)
        GroupsManager::instance->groupToOpen = groupId;
}

QList<int> GroupsInitilize::PublicGroupIds() const
{
    QList<int> ids;
    for (const Record<nimbo::PublicGroupInfo>& group : publicGropus) {
        // Null entries are skipped, so the result can be shorter than the list but keeps its
        // order.
        if (group)
            ids << group->ID;
    }
    return ids;
}

SceneObject* GroupsInitilize::ChatTab() const
{
    return GroupsManager::instance ? GroupsManager::instance->chatTab.data() : nullptr;
}

void GroupsInitilize::UpdateOnlineCounts()
{
    if (GroupsManager::instance)
        GroupsManager::instance->UpdateOnlineCounts();
}
