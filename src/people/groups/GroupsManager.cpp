/*
 * Builds the groups list from the server's replies and keeps it in step with pushes, language
 * changes and the VIP state. Showing the tab leads to RefreshGroups, whose reply passes through
 * OnGetGroups into CreateGroupItems; that either rebuilds the rows or keeps them and renews their
 * locks. `groups` is the state shared by the comparison, the locks and the invitation count, and
 * invitation pushes add to it between replies. A wish to open the invitations or a group waits in
 * a field until the end of such a build.
 */
#include "people/groups/GroupsManager.h"

#include "chat/manager/ChatManager.h"
#include "codec/Enum.h"
#include "engine/Log.h"
#include "engine/LogFilter.h"
#include "people/friends/FriendsUiManager.h"
#include "people/groups/GroupList.h"
#include "people/groups/GroupsInitilize.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/Ports.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using nimbo::GroupMembershipStatuses;
using nimbo::GroupMembershipTypes;
using nimbo::LongGroupInfo;

GroupsManager::GroupsManager()
    : ViewObject(Layer::Embedded)
    , groupItemsParent(new GroupList(this))
{
    // While the friends tab shows instead.
    LeaveHostWhenHidden();
}

void GroupsManager::OnCreated()
{
    // Subscribed at creation rather than on activation, so a snapshot that comes while the tab is
    // hidden also renews the invite text and the locks.
    SessionEvents::PlayerRefreshed.Subscribe(this, [this] {
        emit inviteTextChanged();
        // The VIP state may have changed with the snapshot.
        RefreshLocks();
    });
}

// Each showing asks for the groups once: the first by the first activation, every later one here.
void GroupsManager::OnActivated()
{
    ViewObject::OnActivated();
    // `started` is still false on the first activation, and StartIfFirst sets it only after its
    // own request, so just one of the two places asks.
    if (started) {
        LogOwnUser();
        RefreshGroups();
    }
    // Held only between activation and deactivation. The request of the next showing fetches the
    // whole list, so it covers what was pushed in between.
    NetworkManager::ServerGroupStatusChangedPersonal.Subscribe(this, &GroupsManager::OnGroupStatusChangedPersonal);
    StartIfFirst();
}

// The guard also keeps the language subscription single, however often the tab is shown.
void GroupsManager::StartIfFirst()
{
    if (started)
        return;
    UI_Manager::Instance->OnLangChanged.Subscribe(this, &GroupsManager::OnLangChanged);
    LogOwnUser();
    emit inviteTextChanged();
    RefreshGroups();
    started = true;
}

void GroupsManager::OnDeactivated()
{
    NetworkManager::ServerGroupStatusChangedPersonal.Unsubscribe(this);
    groupGamesTabIsOpen = false;
    ViewObject::OnDeactivated();
}

void GroupsManager::LogOwnUser()
{
    Log::Info(QString("Groups of %1 %2").arg(NetworkManager::ActiveUser->ID).arg(NetworkManager::ActiveUser->Nickname));
}

// Joins a translated label and the user's code, which is why both a language change and a new
// player snapshot emit inviteTextChanged.
QString GroupsManager::InviteText()
{
    return Texts::Get("Invite_Code") + " : " + NetworkManager::ActiveUser->InviteCode;
}

void GroupsManager::OnLangChanged()
{
    emit inviteTextChanged();
    groupItemsParent->Redraw();
}

void GroupsManager::RefreshGroups()
{
    // Loading is reported only while no list has ever been built; later refreshes leave the
    // existing rows in view without it.
    m_waitingForFirstList = !lastCreatedGroups;
    emit loadingChanged();
    Request(this, NetworkManager::GetGroups)
        .WithOverlay()
        .Finally([this] {
            m_waitingForFirstList = false;
            emit loadingChanged();
        })
        .Then([this](const nimbo::GetGroupsRes& res) { OnGetGroups(res); });
}

void GroupsManager::OnGetGroups(const nimbo::GetGroupsRes& res)
{
    Log::Info(QString("OnGetGroups %1").arg(res.Groups.size()));
    // Renewed with each reply, even when CreateGroupItems then finds the own groups unchanged and
    // keeps the rows.
    if (GroupsInitilize::instance)
        GroupsInitilize::instance->publicGropus = res.PublicGroups;
    CreateGroupItems(res, false);
}

void GroupsManager::OnGroupStatusChangedPersonal(const nimbo::GroupStatusChangedPersonalEvent& res)
{
    Log::Info(QString("OnGroupStatusChangedPersonal%1 %2").arg(res.GroupID).arg(wire::EnumName(res.Status)));
    if (res.GroupID == 0)
        return; // a push without its group, which the scene's listener has logged
    LongGroupInfo invitation;
    invitation.ID = res.GroupID;
    invitation.Name = res.GroupName;
    invitation.MembershipStatus = GroupMembershipStatuses::Received;
    // The entry has no icon, so a reply that names one for this group fails the comparison in
    // IsGroupsSameAsItWas. With 3 groups shown and one pushed, a reply of 4 matches in size but
    // still rebuilds the list, now with the icon.
    groups.Edit().emplace_back(std::move(invitation));
    pushedInvitations.insert(res.GroupID);
    AddPushedInvitation(res.GroupID, res.GroupName);
    RedDotManager::instance->ShowOrHideRedDot(true, RedDotType::FriendsAndGroups_Groups);
    RedDotManager::instance->RefreshFriendsInNavigationbar();
}

// Compares the own groups regardless of order: with equal sizes, each shown group needs an equal
// one in the reply. Shown 5, 7 against a reply of 7, 5 is the same; against 5, 7, 9 it is not. An
// empty side counts as different, so a player without groups gets a rebuild with each reply. The
// public groups are not compared.
bool GroupsManager::IsGroupsSameAsItWas(const nimbo::GetGroupsRes& res) const
{
    if (!lastCreatedGroups || groups.empty() || res.Groups.empty() || groups.size() != res.Groups.size())
        return false;
    const auto same = [](const Record<LongGroupInfo>& a, const Record<LongGroupInfo>& b) {
        return a && b && a->ID == b->ID && a->MembershipStatus == b->MembershipStatus
               && a->MembershipTypes == b->MembershipTypes && a->Name == b->Name && a->Icon == b->Icon;
    };
    return std::ranges::all_of(groups, [&](const Record<LongGroupInfo>& last) {
        return std::ranges::any_of(res.Groups, [&](const Record<LongGroupInfo>& now) { return same(last, now); });
    });
}

Record<LongGroupInfo> GroupsManager::FindGroupById(int groupId) const
{
    return groups.Find([groupId](const Record<LongGroupInfo>& group) { return group && group->ID == groupId; });
}

// The index counts from 0: with a limit of 2, places 0 and 1 open and place 2 is locked. Without a
// ResourceManager the account is treated as one without VIP.
bool GroupsManager::CanOpenGroup(int indexOfAdminGroup)
{
    return (ResourceManager::instance && ResourceManager::instance->IsVip())
           || indexOfAdminGroup < NetworkManager::Configs->Configs->NormalAccountLimits->MaxGroupCount;
}

// Only administered groups advance the index, and they are counted in the order of `groups`, not
// in the sorted order of the rows, so a new chat message moves no lock. With a limit of 1 and no
// VIP, admin A, member B, admin C gives only C a lock.
QHash<int, bool> GroupsManager::Locks() const
{
    QHash<int, bool> locks;
    int adminIndex = 0;
    for (const Record<LongGroupInfo>& group : groups) {
        if (!group)
            continue;
        const bool admin = group->MembershipTypes == GroupMembershipTypes::Admin;
        locks.insert(group->ID, admin && !CanOpenGroup(adminIndex));
        adminIndex += admin ? 1 : 0;
    }
    return locks;
}

void GroupsManager::RefreshLocks()
{
    // The map is computed once and captured. An id that it lacks yields false, which leaves that
    // row unlocked.
    groupItemsParent->SetLocks([locks = Locks()](int id) { return locks.value(id); });
}

void GroupsManager::CreateGroupItems(const nimbo::GetGroupsRes& res, bool isInitilize)
{
    // The request's overlay has gone with its reply already.
    if (!IsGroupsSameAsItWas(res)) {
        lastCreatedGroups = res;
        groups = res.Groups.IsNull() ? Records<LongGroupInfo>::Empty() : res.Groups;
        // The list now comes from the reply alone, so no entry in it stems from a push any more.
        pushedInvitations.clear();
        // Null entries must go before the records are made, because the loops below dereference
        // each group unchecked.
        std::erase_if(groups.Edit(), [](const Record<LongGroupInfo>& group) { return !group; });
        lastCreatedGroups->Groups = groups;

        // The rows are made aside and shown together, the public groups first.
        m_building.clear();
        for (const Record<nimbo::PublicGroupInfo>& group : res.PublicGroups) {
            if (!group)
                continue;
            auto row = std::make_unique<GroupListItem>();
            row->SetPublicGroup(*group);
            m_building.push_back(std::move(row));
        }

        // Taken before the sort, and only after `groups` holds the new list, from which Locks
        // reads.
        const QHash<int, bool> locks = Locks();
        std::vector<GroupListItemHelper> records;
        records.reserve(groups.size());
        for (const Record<LongGroupInfo>& group : groups) {
            const QDateTime last = ChatManager::instance
                                       ? ChatManager::instance->GetLastMessageDateTime(ChatType::GROUP, group->ID)
                                       : QDateTime();
            records.push_back({.groupInfo = group, .LastMessageDateTime = last, .isLocked = locks.value(group->ID)});
        }
        // Latest first, and stable, so that equal times keep the reply's order: A at 10:00, B and
        // C at 12:00 become B, C, A.
        std::ranges::stable_sort(records, std::greater<>(), &GroupListItemHelper::LastMessageDateTime);
        CreateGroupItemsList(records);
        if (ChatManager::instance)
            ChatManager::instance->CreateChatPanelsForGroups(groups, chatTab, false);
    } else {
        // A player who has just become VIP, or lost it, sees the locks of now on the rows that stay.
        RefreshLocks();
    }

    // Needed on both paths, since pushes may have added invitations to a list whose rows stay.
    SetRequestCount();
    if (isInitilize)
        return;
    if (shouldOpenRequests) {
        // Cleared before the window opens, so that one wish opens it once.
        shouldOpenRequests = false;
        ShowRequestBtnClicked();
    }
    if (groupToOpen > 0) {
        // The wish is used up even when no row matches, as for an invitation not yet accepted,
        // which has no row.
        const int wanted = std::exchange(groupToOpen, 0);
        for (int i = 0; i < groupItemsParent->Count(); ++i) {
            if (const GroupListItem* row = groupItemsParent->At(i); row->id == wanted) {
                row->OpenGroup(*this);
                break;
            }
        }
    }
}

// Expects the public rows in `m_building` already and a group in each record.
void GroupsManager::CreateGroupItemsList(const std::vector<GroupListItemHelper>& records)
{
    for (const GroupListItemHelper& record : records) {
        const LongGroupInfo& group = *record.groupInfo;
        // Put together only when it is written: for 200 groups, the lines took a quarter of the list's making.
        if (LogWrites(LogType::Log)) {
            Log::Info(QString("%1 %2 %3 %4 %5")
                          .arg(group.ID)
                          .arg(group.Name)
                          .arg(group.Icon)
                          .arg(wire::EnumName(group.MembershipStatus), wire::EnumName(group.MembershipTypes)));
        }
        // Invitations get no row here but stay in `groups`, where CountRequests finds them.
        if (group.MembershipStatus != GroupMembershipStatuses::Accepted)
            continue;
        auto row = std::make_unique<GroupListItem>();
        row->SetOwnGroup(group, record.isLocked);
        m_building.push_back(std::move(row));
    }
    // Hands the rows over in one step and leaves `m_building` empty for the next build.
    groupItemsParent->Replace(std::exchange(m_building, {}));
}

int GroupsManager::CountRequests(const Records<LongGroupInfo>& groups)
{
    return static_cast<int>(std::ranges::count_if(groups, [](const Record<LongGroupInfo>& group) {
        return group && group->MembershipStatus == GroupMembershipStatuses::Received;
    }));
}

void GroupsManager::ShowRequestDots(int count)
{
    RedDotManager::instance->ShowOrHideRedDot(count > 0, RedDotType::FriendsAndGroups_GroupRequest);
    RedDotManager::instance->RefreshSomeRedDots(false, true, true);
}

void GroupsManager::SetRequestCount()
{
    // Stored before the signal, because the badge reads it back through RequestCount.
    m_requestCount = CountRequests(groups);
    emit requestCountChanged();
    ShowRequestDots(m_requestCount);
    ShowNoRequestsAfterRefresh();
}

void GroupsManager::UpdateOnlineCounts()
{
    Request(this, NetworkManager::SendGetPublicGroupGroupsOnlineUsers)
        .Then([this](const nimbo::GetPublicGroupsOnlineUsersCountRes& res) {
            // The counts go to the rows that the list holds when the reply comes, which a build
            // may have replaced since the request.
            groupItemsParent->SetOnlineCounts(res.PublicGroupsOnlinePlayersCount);
        });
}

// The VIP state may have changed since the list was built, as by a purchase in the shop to which a lock leads.
void GroupsManager::GroupClicked(int row)
{
    RefreshLocks();
    // A click for which the list gives no row does nothing.
    if (const GroupListItem* item = groupItemsParent->At(row)) {
        Log::Info(QString("OpenGroup: %1").arg(item->id));
        item->OpenGroup(*this);
    }
}

void GroupsManager::InviteFriendClicked()
{
    FriendsUiManager::InviteClicked();
}
