// The invitations into private groups: the list of window 30 with accept and reject, filled from the groups of the
// last list build and kept up to date by the invitation pushes while it shows.

#include "people/groups/GroupsManager.h"
#include "people/groups/invitations/GroupsRequestsPanel.h"

#include "chat/manager/ChatManager.h"
#include "shell/UI_Manager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "transport/session/NetworkManager.h"

using nimbo::GroupMembershipStatuses;
using nimbo::LongGroupInfo;

// The window is opened before it is looked up. The rows are then made afresh from `groups` as it
// stands, so nothing of an earlier opening remains.
void GroupsManager::ShowRequestBtnClicked()
{
    UI_Manager::Instance->OpenWindow(WindowType::GroupsRequests);
    groupRequestsPanel
        = qobject_cast<GroupsRequestsPanel*>(UI_Manager::Instance->GetWindow(WindowType::GroupsRequests));
    if (!groupRequestsPanel)
        return;
    groupRequestsPanel->Clear();
    // Null records are passed over. A group known from a push goes in without its icon, so its row
    // gets icon 0 and `fromPush` true.
    for (const Record<LongGroupInfo>& group : groups) {
        if (group && group->MembershipStatus == GroupMembershipStatuses::Received)
            groupRequestsPanel->AddRow(group->ID, group->Name,
                                       pushedInvitations.contains(group->ID) ? std::nullopt
                                                                             : std::optional(group->Icon));
    }
    // Counts the rows, so it has to follow the loop.
    CheckForNoRequests();
    BannerNotificationManager::instance->DismissBannerNotif(BannerNotifPlace::GroupRequest, 0);
}

void GroupsManager::BackFromRequestsPanel()
{
    UI_Manager::Instance->CloseWindow(WindowType::GroupsRequests);
}

void GroupsManager::CheckForNoRequests()
{
    if (groupRequestsPanel)
        groupRequestsPanel->SetNoRequests(groupRequestsPanel->RowCount() == 0);
}

// While the window is closed there is nothing to add to: the next opening clears the rows and
// fills them from `groups`.
void GroupsManager::AddPushedInvitation(int groupId, const QString& name)
{
    if (!groupRequestsPanel || !groupRequestsPanel->IsOpen)
        return;
    groupRequestsPanel->AddRow(groupId, name, std::nullopt);
    groupRequestsPanel->SetNoRequests(false);
}

// Goes by `NoRequests()` and not by the rows, which CheckForNoRequests counts.
void GroupsManager::ShowNoRequestsAfterRefresh()
{
    if (groupRequestsPanel)
        groupRequestsPanel->SetNoRequests(NoRequests());
}

// Static, so that a reply can still call it when the row that asked has gone. Without a groups
// manager it does nothing, and the chat isn't told of the joining either.
void GroupsManager::OnGroupMembershipAccepted(int groupId)
{
    if (!instance)
        return;
    instance->RefreshGroups();
    if (ChatManager::instance)
        ChatManager::instance->SendJoinedGroup(NetworkManager::ActiveUser->ID, ChatManager::GetGroupChannelId(groupId),
                                               NetworkManager::ActiveUser->FirebaseToken);
}
