// Creating a private group and editing one: the create form with its friends to invite and the invitation push that
// each of them gets, and the admin's form for the open group's name and icon.

#include "people/groups/GroupsManager.h"
#include "people/groups/create/FriendInCreateGoup.h"
#include "people/groups/create/GroupsCreatePanel.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "messages/hub/Configuration.h"
#include "shell/UI_Manager.h"
#include "shell/push/PushNotifManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

// Compared with QString's size, which counts UTF-16 units, spaces included: "Ab" is refused, "Abc"
// passes.
constexpr int MinNameLength = 3;

QList<int> GroupIconIds()
{
    QList<int> ids;
    for (const Record<Icon>& icon : NetworkManager::Configs->Configs->GroupIcons) {
        if (icon)
            ids.push_back(icon->ID);
    }
    return ids;
}

// Opens the window before asking for it. The result is null when there is no such window or it is
// of another class, so callers must test it.
template <class Panel>
Panel* OpenForm(WindowType type)
{
    UI_Manager::Instance->OpenWindow(type);
    return qobject_cast<Panel*>(UI_Manager::Instance->GetWindow(type));
}

} // namespace

void GroupsManager::OpenCreateGroupPanel()
{
    createPanel = OpenForm<GroupsCreatePanel>(WindowType::GroupsCreate);
    if (!createPanel)
        return;
    // SetFriends negates its second argument, so passing the negated `noFriends` leaves that note
    // as it was until the reply decides it.
    createPanel->SetName({});
    // The rows of the last opening go at once, so that no tick shows that the ticked friends do not hold.
    createPanel->SetFriends({}, !createPanel->noFriends);
    GetFriends();
    // The list is shared with the other group forms, so ticks left from an earlier one must not
    // reach this group.
    freindsToAddToGroup = Records<ShortUserInfo>::Empty();
    const QList<int> icons = GroupIconIds();
    createPanel->SetIcons(icons);
    // A random icon is preselected, so a group can be created without picking one. The test
    // matters because `at` must not be called on an empty list.
    if (!icons.isEmpty())
        SelectIconInCreateGroup(icons.at(Random::Instance->Range(0, int(icons.size()))));
}

void GroupsManager::GetFriends()
{
    Request(this, NetworkManager::SendGetFriends).Then([this](const GetFriendsRes& res) { OnGetFriends(res); });
}

void GroupsManager::OnGetFriends(const GetFriendsRes& res)
{
    Log::Info(QString("OnGetFriends: %1").arg(res.Friends.size()));
    // The form may have gone by the time the reply comes; the QPointer is then null.
    if (!createPanel)
        return;
    QList<FriendInCreateGoup*> rows;
    for (const Record<Friend>& friendship : res.Friends) {
        if (friendship && friendship->FriendshipState == FriendshipState::Accepted && friendship->UserInfo)
            rows.push_back(new FriendInCreateGoup(*friendship->UserInfo, createPanel));
    }
    // The note follows all friendships, not only the accepted ones that became rows: two pending
    // requests alone give an empty list with `noFriends` false.
    createPanel->SetFriends(std::move(rows), !res.Friends.empty());
}

void GroupsManager::SelectIconInCreateGroup(int id)
{
    // CreateGroupBtnClicked sends this value; the form itself only previews it.
    selectedIconInCreateGroup = id;
    if (createPanel)
        createPanel->ShowIcon(id);
}

void GroupsManager::SelectIcon(int id)
{
    selectedIconInEdit = id;
    if (editPanel)
        editPanel->ShowIcon(id);
}

// A null entry becomes 0 rather than being skipped, so the result keeps length and order: 7, null,
// 9 gives 7, 0, 9.
List<int> GroupsManager::ShortUserInfoArrayToUserIdArray(const Records<ShortUserInfo>& infos)
{
    std::vector<int> ids;
    ids.reserve(infos.size());
    for (const Record<ShortUserInfo>& info : infos)
        ids.push_back(info ? info->ID : 0);
    return ids;
}

void GroupsManager::CreateGroupBtnClicked()
{
    Log::Info("CreateGroupBtnClicked");
    if (!createPanel)
        return;
    const QString name = createPanel->groupName;
    // A name that is too short sends nothing and leaves the form open with its input.
    if (name.size() < MinNameLength) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Least3letters"));
        return;
    }
    Request(this, NetworkManager::CreateGroup, Text(name), selectedIconInCreateGroup,
            ShortUserInfoArrayToUserIdArray(freindsToAddToGroup))
        .WithOverlay()
        .Then([this](const CreateGroupRes& res) { OnCreateGroup(res); });
}

void GroupsManager::OnCreateGroup(const CreateGroupRes& res)
{
    Log::Info("OnCreateGroup");
    if (res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Group_Created"));
        RefreshGroups();
        // Reads the ticked friends from the shared list again, so that list must not be cleared
        // before this reply has been handled.
        for (const Record<ShortUserInfo>& invited : freindsToAddToGroup) {
            if (invited)
                SendGroupInvitationPush(*invited);
        }
    } else if (res.Error == CreateGroupError::VipAccountNeeded) {
        UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::VIP);
        SnackbarManager::instance->NewSnackbar(Texts::Get("Need_Vip"));
    } else {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
    }
    // Success, the need for VIP and other errors all close the form, and its next opening starts
    // with an empty name and no ticks.
    BackFromCreateGroup();
}

// Only the notification is made here; the invitation itself went with the ids in the CreateGroup
// request. Without a push manager the friend simply gets no notification. The words are looked up
// on this device, so they are in the sender's language.
void GroupsManager::SendGroupInvitationPush(const ShortUserInfo& invited)
{
    if (!PushNotifManager::instance)
        return;
    PushNotifManager::instance->NewNotif(
        Texts::Get("group_invitation"),
        Texts::Get("User") + " " + NetworkManager::ActiveUser->Nickname + " " + Texts::Get("invited_to_group"),
        invited.FirebaseToken, {.place = PushNotifOnClickPlace::GroupRequests, .code = 0});
}

void GroupsManager::BackFromCreateGroup()
{
    UI_Manager::Instance->CloseWindow(WindowType::GroupsCreate);
}

void GroupsManager::OpenEditGroupClicked()
{
    OpenEditGroupPanel();
}

void GroupsManager::OpenEditGroupPanel()
{
    // The options window, from which editing may have been chosen, is closed before the form
    // opens.
    if (UI_Manager::Instance->IsWindowOpen(WindowType::GroupsOptions))
        UI_Manager::Instance->CloseWindow(WindowType::GroupsOptions);
    editPanel = OpenForm<GroupsEditPanel>(WindowType::GroupsEdit);
    if (!editPanel)
        return;
    editPanel->SetName(selectedGroupName);
    freindsToAddToGroup = Records<ShortUserInfo>::Empty();
    editPanel->ShowIcon(selectedGroupIcon);
    editPanel->SetIcons(GroupIconIds());
    // ShowIcon sets only the preview, so the choice must be set too. If the last edit picked icon
    // 4 and this group has 7, saving without a new pick would otherwise send 4.
    selectedIconInEdit = selectedGroupIcon;
}

void GroupsManager::EditGroup()
{
    if (!editPanel)
        return;
    const QString name = editPanel->groupName;
    if (name.size() < MinNameLength) {
        Log::Info("Enter Group Name");
        SnackbarManager::instance->NewSnackbar(Texts::Get("Least3letters"));
        return;
    }
    // Name and icon go together, so an unchanged one is sent again with its present value.
    Request(this, NetworkManager::EditGroup, selectedGroupID, Text(name), selectedIconInEdit)
        .WithOverlay()
        .Then([this](const EditGroupRes& res) { OnEditGroup(res); });
}

void GroupsManager::OnEditGroup(const EditGroupRes&)
{
    Log::Info("OnEditGroup");
    BackFromEditGoup();
    // Nothing here writes the new name or icon into the row or the open group's fields; the list
    // shows them once the reply to this request has rebuilt it.
    RefreshGroups();
    // Back from the group page to the refreshed list.
    if (UI_Manager::Instance->IsWindowOpen(WindowType::GroupsSelected))
        BackFromSelectedGroupBtnClicked();
}

void GroupsManager::BackFromEditGoup()
{
    UI_Manager::Instance->CloseWindow(WindowType::GroupsEdit);
}
