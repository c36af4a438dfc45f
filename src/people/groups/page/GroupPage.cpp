// The group page and what opens from it: the chat tab, the options, adding friends to the group, removing its members
// and leaving it.

#include "people/groups/page/GroupPageWindows.h"

#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "engine/Log.h"
#include "people/groups/GroupsManager.h"
#include "people/groups/create/FriendInCreateGoup.h"
#include "people/groups/page/GroupMemberItem.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/push/PushNotifManager.h"
#include "shell/requests/Request.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using nimbo::FriendshipState;
using nimbo::GroupMembershipStatuses;
using nimbo::GroupMembershipTypes;

namespace {

// Null before the page is made and after it is destroyed, so the callers check it.
Window_GroupsSelected* Page()
{
    return Window_GroupsSelected::instance;
}

Window_GroupsAddRemove* AddRemove()
{
    return Window_GroupsAddRemove::instance;
}

// Lets a caller ask for a window to be closed without knowing whether it is open.
void CloseWindow(WindowType type)
{
    if (UI_Manager::Instance->IsWindowOpen(type))
        UI_Manager::Instance->CloseWindow(type);
}

} // namespace

// Opens the page before Page() is used, as opening may be what makes it. The selection is stored
// next, because the member request, the options and leaving the group all read it from these
// fields.
void GroupsManager::ShowClickedGroup(int id, const QString& name, int iconId, GroupMembershipTypes memberType,
                                     bool isGlobal)
{
    Log::Info(QString("ShowClickedGroup %1").arg(id));
    UI_Manager::Instance->OpenWindow(WindowType::GroupsSelected);
    selectedGroupID = id;
    selectedGroupName = name;
    selectedGroupIcon = iconId;
    selectedGroupmMemberType = memberType;
    selectedGroupIsGlobal = isGlobal;
    // Each opening starts on the chat tab, whichever tab was shown last.
    ChatTabBtnClicked();
    // Sends `selectedGroupID`, so it must come after the fields above. A public group skips this:
    // its page shows no options button, and the members serve the windows behind that button.
    if (!isGlobal)
        GetSelectedGroupMembers();
    // Public and private groups take their channel ids from different functions. The one chosen
    // here is used to start the chat, to find its panel and to tell the page which panel to show.
    const int channelId = isGlobal ? ChatManager::GetPublicGroupChannelId(id) : ChatManager::GetGroupChannelId(id);
    if (ChatManager::instance && Page()) {
        ChatManager::instance->StartChatFromGroups(channelId, id, name, iconId, Page()->chatTab, isGlobal, name);
        // A panel made with the list, before the page was, comes to the page's chat tab.
        if (ChatPanel* panel = ChatManager::instance->GetPanel(channelId); panel && panel->Parent() != Page()->chatTab)
            panel->MoveTo(Page()->chatTab);
    }
    // Comes after the chat has started and its panel has been moved: the signal sent here makes
    // the view read the page's chat panel, which is null unless the panel already sits under
    // `chatTab`.
    if (Page())
        Page()->SetGroup(name, iconId, isGlobal, channelId);
    if (isGlobal)
        GameAnalyticsManager::DesignEvent("Click:People:PublicGroup");
}

void GroupsManager::ChatTabBtnClicked()
{
    groupGamesTabIsOpen = false;
    if (Page())
        Page()->ShowTab(false);
}

void GroupsManager::BackFromSelectedGroupBtnClicked()
{
    BackManager::instance->BackClicked();
}

void GroupsManager::OptionsBtnClicked()
{
    groupGamesTabIsOpen = false;
    UI_Manager::Instance->OpenWindow(WindowType::GroupsOptions);
}

void GroupsManager::CloseOptionsClicked()
{
    CloseWindow(WindowType::GroupsOptions);
}

// The old members go before the request is sent, so that those of the group opened before don't
// pass for this group's while the reply is on its way.
void GroupsManager::GetSelectedGroupMembers()
{
    selectedGroupMemebers = Records<nimbo::GroupMember>::Empty();
    Request(this, NetworkManager::GetGroupMembers, selectedGroupID)
        .WithOverlay()
        .Then([this](const nimbo::GetGroupMembersRes& res) { OnGetGroupMembers(res); });
}

void GroupsManager::OnGetGroupMembers(const nimbo::GetGroupMembersRes& res)
{
    Log::Info(QString("OnGetGroupMembers: %1").arg(res.GroupMembers.size()));
    // A null list in the reply becomes an empty one, so the field always holds a list that can be
    // looped over.
    selectedGroupMemebers = res.GroupMembers.IsNull() ? Records<nimbo::GroupMember>::Empty() : res.GroupMembers;
}

void GroupsManager::AddMemberClicked()
{
    CloseOptionsClicked();
    UI_Manager::Instance->OpenWindow(WindowType::GroupsAddRemove);
    if (Window_GroupsAddRemove* window = AddRemove()) {
        window->SetMode(Texts::Get("Group_Add_Member"), true);
        // The rows of a previous opening stay ticked and bound to the list emptied below: drop them
        // now rather than when the friends arrive.
        window->ClearRows();
        window->SetNoEntries(false);
    }
    // Each opening starts with nobody chosen, to match the fresh, unticked rows.
    freindsToAddToGroup = Records<nimbo::ShortUserInfo>::Empty();
    GetFriendsForAdd();
}

void GroupsManager::GetFriendsForAdd()
{
    Request(this, NetworkManager::SendGetFriends).WithOverlay().Then([this](const nimbo::GetFriendsRes& res) {
        OnGetFriendsForAdd(res);
    });
}

// The window may have gone by the time the reply comes. Otherwise the rows are made anew, leaving
// out friendships that aren't accepted and friends who are in the group already.
void GroupsManager::OnGetFriendsForAdd(const nimbo::GetFriendsRes& res)
{
    Log::Info(QString("OnGetFriendsForAdd: %1").arg(res.Friends.size()));
    Window_GroupsAddRemove* window = AddRemove();
    if (!window)
        return;
    window->ClearRows();
    // Must follow ClearRows, which hides the note. It goes by the whole reply and not by the rows:
    // with three friends who are all in the group, the list is empty and the note stays hidden.
    window->SetNoEntries(res.Friends.empty());
    // The membership status isn't looked at, so a player listed in the group without having
    // accepted yet is left out as well.
    QSet<int> inGroup;
    for (const Record<nimbo::GroupMember>& member : selectedGroupMemebers)
        if (member && member->UserInfo)
            inGroup.insert(member->UserInfo->ID);
    for (const Record<nimbo::Friend>& friendship : res.Friends) {
        if (!friendship || !friendship->UserInfo || inGroup.contains(friendship->UserInfo->ID)
            || friendship->FriendshipState != FriendshipState::Accepted)
            continue;
        window->AddRow(new FriendInCreateGoup(*friendship->UserInfo, window));
    }
}

// Collects the same ids twice: `ids` for the message, and `invited` to travel with the reply
// handler, which thus knows whom this request named whatever is ticked by then.
void GroupsManager::AddMembersToSelectedGroup()
{
    if (freindsToAddToGroup.empty())
        return;
    std::vector<int> ids;
    QList<int> invited;
    for (const Record<nimbo::ShortUserInfo>& user : freindsToAddToGroup) {
        ids.push_back(user->ID);
        invited.push_back(user->ID);
    }
    Request(this, NetworkManager::AddGroupMembers, List<int>(ids), selectedGroupID, selectedGroupName)
        .WithOverlay()
        .Then([this, invited](const nimbo::AddGroupMemberRes&) { OnAddMememberToGroup(invited); });
}

// `invited` holds only ids, while the push needs the player's record, which the ticked list
// supplies. A push therefore goes to those found in both: with 4, 7 and 9 invited and only 4 and 9
// still in the list, two are sent.
void GroupsManager::OnAddMememberToGroup(const QList<int>& invited)
{
    CloseWindow(WindowType::GroupsAddRemove);
    const Records<nimbo::ShortUserInfo> ticked = freindsToAddToGroup;
    GetSelectedGroupMembers();
    for (const Record<nimbo::ShortUserInfo>& user : ticked)
        if (invited.contains(user->ID))
            SendGroupInvitationPush(*user);
}

// Builds the rows from the members loaded with the page, with no request of its own. Only accepted
// members are listed, and not the player, who has the leave button instead.
void GroupsManager::RemoveMemberClicked()
{
    Log::Info("RemoveMemberClicked");
    CloseOptionsClicked();
    UI_Manager::Instance->OpenWindow(WindowType::GroupsAddRemove);
    Window_GroupsAddRemove* window = AddRemove();
    if (!window)
        return;
    window->SetMode(Texts::Get("Group_Remove_Member"), false);
    // Emptied together with the rows, so that no id is left without a ticked row to take it out
    // again.
    membersToRemoveFromGroup.clear();
    window->ClearRows();
    for (const Record<nimbo::GroupMember>& member : selectedGroupMemebers) {
        if (!member || !member->UserInfo || member->MembershipStatus != GroupMembershipStatuses::Accepted
            || member->UserInfo->ID == NetworkManager::ActiveUser->ID)
            continue;
        window->AddRow(new GroupMemberItem(*member->UserInfo, window));
    }
    // Counted after the filter, so a group whose only accepted member is the player shows the
    // note. ClearRows resets the note, so this can't come before it.
    window->SetNoEntries(window->RowItems().isEmpty());
}

void GroupsManager::RemoveMembersFromSelectedGroup()
{
    if (membersToRemoveFromGroup.isEmpty())
        return;
    // The ids are copied in the order of ticking.
    const std::vector<int> ids(membersToRemoveFromGroup.begin(), membersToRemoveFromGroup.end());
    Request(this, NetworkManager::RemoveGroupMembers, selectedGroupID, List<int>(ids))
        .Then([this](const nimbo::RemoveGroupMemberRes&) { OnRemoveGroupMember(); });
}

void GroupsManager::OnRemoveGroupMember()
{
    CloseWindow(WindowType::GroupsAddRemove);
    // The loaded list still names the removed members, and the add and remove windows are filled
    // from it, so it is fetched again.
    GetSelectedGroupMembers();
    Log::Info("OnRemoveGroupMember");
}

void GroupsManager::BackFromAddRemovePanel()
{
    CloseWindow(WindowType::GroupsAddRemove);
}

void GroupsManager::LeaveGroupClicked()
{
    Request(this, NetworkManager::LeaveGroup, selectedGroupID).WithOverlay().Then([this](const nimbo::LeaveGroupRes&) {
        OnLeaveGroup();
    });
}

void GroupsManager::OnLeaveGroup()
{
    Log::Info(QString("OnLeaveGroup %1").arg(selectedGroupID));
    // The private channel id is the right one here, as leaving is offered only in the options of a
    // private group.
    if (ChatManager::instance)
        ChatManager::instance->SendLeftGroup(NetworkManager::ActiveUser->ID,
                                             ChatManager::GetGroupChannelId(selectedGroupID));
    // The options popup lies over the page, so it closes first.
    CloseOptionsClicked();
    CloseWindow(WindowType::GroupsSelected);
    RefreshGroups();
    // The page turned the header image on when it was shown, so leaving turns it off, just as the
    // page's own back handler does.
    UI_Manager::Instance->headerPanel->EnableOrDisableHeaderImage(false);
}
