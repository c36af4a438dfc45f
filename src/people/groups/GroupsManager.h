#pragma once

#include "engine/DelayedCall.h"
#include "engine/Publication.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Players.h"
#include "people/groups/GroupListItem.h"
#include "ui/stage/ViewObject.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>

#include <optional>

class GroupList;

// The groups sub-tab of the people window: the public groups with the players online in each, then the player's own
// groups, the most recently active chat first, with a lock on those administered beyond what an account without VIP
// may open; a badge counts the invitations. Every showing asks for the groups again; a reply that holds the same own
// groups as the last keeps the rows. It also holds the open group and what the group windows share, which open over
// this tab while it stays active beneath them.
//
// Made with the people window. The start-up, the chat and the group windows reach it through `instance`.
class GroupsManager : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the people window")
    Q_MOC_INCLUDE("people/groups/GroupList.h")
    Q_PROPERTY(GroupList* rows MEMBER groupItemsParent CONSTANT)
    Q_PROPERTY(int requestCount READ RequestCount NOTIFY requestCountChanged)
    Q_PROPERTY(QString inviteText READ InviteText NOTIFY inviteTextChanged)
    Q_PROPERTY(bool loading READ Loading NOTIFY loadingChanged)

public:
    static inline GroupsManager* instance = nullptr;

    // One own group of a list build, in the order of the list.
    struct GroupListItemHelper {
        Record<nimbo::LongGroupInfo> groupInfo;
        QDateTime LastMessageDateTime;
        bool isLocked = false;
    };

    GroupsManager();

    GroupList* const groupItemsParent;

    // The groups as last shown, invitations included: after a build, those of `lastCreatedGroups`, with the entries
    // that invitation pushes have added since.
    Records<nimbo::LongGroupInfo> groups = Records<nimbo::LongGroupInfo>::Empty();
    // The groups of the entries that pushes have added, which name no icon.
    QSet<int> pushedInvitations;
    std::optional<nimbo::GetGroupsRes> lastCreatedGroups;
    Records<nimbo::ShortUserInfo> freindsToAddToGroup = Records<nimbo::ShortUserInfo>::Empty();
    QList<int> membersToRemoveFromGroup;
    Records<nimbo::GroupMember> selectedGroupMemebers = Records<nimbo::GroupMember>::Empty();
    int selectedGroupID = 0;
    int selectedGroupIcon = 0;
    QString selectedGroupName;
    nimbo::GroupMembershipTypes selectedGroupmMemberType = nimbo::GroupMembershipTypes::Admin;
    bool selectedGroupIsGlobal = false;
    int selectedIconInCreateGroup = 0;
    int selectedIconInEdit = 0;
    bool groupGamesTabIsOpen = false;
    bool started = false;
    // One-shot requests of the next list build that is not the start-up's.
    bool shouldOpenRequests = false;
    int groupToOpen = 0;
    // Where the group page shows a group's chat; none until the page is made.
    QPointer<SceneObject> chatTab;

    // Asks for the groups, and builds the list from the reply.
    void RefreshGroups();
    void OnGetGroups(const nimbo::GetGroupsRes& res);
    void OnGroupStatusChangedPersonal(const nimbo::GroupStatusChangedPersonalEvent& res);
    bool IsGroupsSameAsItWas(const nimbo::GetGroupsRes& res) const;
    Record<nimbo::LongGroupInfo> FindGroupById(int groupId) const;
    void OnLangChanged();

    // The list build. The start-up's (isInitilize) neither opens the invitations nor a requested group.
    void CreateGroupItems(const nimbo::GetGroupsRes& res, bool isInitilize);
    // Adds the rows of the own groups in the given order after the public groups' and shows them all.
    void CreateGroupItemsList(const std::vector<GroupListItemHelper>& records);
    // Whether an account opens its administered group of this place among those it administers.
    static bool CanOpenGroup(int indexOfAdminGroup);
    // Asks for the public groups' online counts, which the rows take in place.
    void UpdateOnlineCounts();

    // The invitation count: the badge, the dots, and the note of the invitation list.
    static int CountRequests(const Records<nimbo::LongGroupInfo>& groups);
    static void ShowRequestDots(int count);

    // Makes the group the open one and opens its page.
    void ShowClickedGroup(int id, const QString& name, int iconId, nimbo::GroupMembershipTypes memberType,
                          bool isGlobal);
    // The windows that open over the tab.
    Q_INVOKABLE void OpenCreateGroupPanel();
    Q_INVOKABLE void ShowRequestBtnClicked();
    Q_INVOKABLE void InviteFriendClicked();
    Q_INVOKABLE void GroupClicked(int row);

    // Creating a group and editing the open one: the create form (window 29) with the friends to invite and the
    // invitation push each of them gets, and the admin's form (window 32) for the name and the icon.
    QPointer<class GroupsCreatePanel> createPanel;
    QPointer<class GroupsEditPanel> editPanel;
    // Asks for the friends; the accepted ones become the create form's rows.
    void GetFriends();
    void OnGetFriends(const nimbo::GetFriendsRes& res);
    void SelectIconInCreateGroup(int id);
    void SelectIcon(int id);
    static List<int> ShortUserInfoArrayToUserIdArray(const Records<nimbo::ShortUserInfo>& infos);
    void CreateGroupBtnClicked();
    void OnCreateGroup(const nimbo::CreateGroupRes& res);
    void BackFromCreateGroup();
    // Tells an invited friend by a push that leads to the invitation list.
    static void SendGroupInvitationPush(const nimbo::ShortUserInfo& invited);
    Q_INVOKABLE void OpenEditGroupClicked();
    void OpenEditGroupPanel();
    void EditGroup();
    void OnEditGroup(const nimbo::EditGroupRes& res);
    void BackFromEditGoup();

    // The invitations into private groups: the list of window 30 with accept and reject.
    QPointer<class GroupsRequestsPanel> groupRequestsPanel;
    void BackFromRequestsPanel();
    // The no-requests note shows when the list holds no row.
    void CheckForNoRequests();
    // An invitation pushed while the list shows gets a row of its own, without an icon.
    void AddPushedInvitation(int groupId, const QString& name);
    // After a list build the note follows the count of invitations.
    void ShowNoRequestsAfterRefresh();
    // An accepted invitation: the groups again, and the chat server hears that the player joined the group's channel.
    static void OnGroupMembershipAccepted(int groupId);
    // The group page: its two tabs, the options, adding and removing members, and leaving the group.
    void ChatTabBtnClicked();
    Q_INVOKABLE void BackFromSelectedGroupBtnClicked();
    Q_INVOKABLE void OptionsBtnClicked();
    Q_INVOKABLE void CloseOptionsClicked();
    void GetSelectedGroupMembers();
    void OnGetGroupMembers(const nimbo::GetGroupMembersRes& res);
    Q_INVOKABLE void AddMemberClicked();
    void GetFriendsForAdd();
    void OnGetFriendsForAdd(const nimbo::GetFriendsRes& res);
    Q_INVOKABLE void AddMembersToSelectedGroup();
    void OnAddMememberToGroup(const QList<int>& invited);
    Q_INVOKABLE void RemoveMemberClicked();
    Q_INVOKABLE void RemoveMembersFromSelectedGroup();
    void OnRemoveGroupMember();
    Q_INVOKABLE void BackFromAddRemovePanel();
    Q_INVOKABLE void LeaveGroupClicked();
    void OnLeaveGroup();
    // The games tab: the rooms posted in the group that are still open, asked for again while the tab stays open.
    Q_INVOKABLE void GamesTabClicked();
    void GetGroupOpenRooms();
    void OnGetGroupOpenRooms(const nimbo::GetGroupOpenRoomsRes& res);
    // One wait at a time: a new one replaces the pending one, so that reopening the tab adds no loop.
    void TryRefreshGroupOpenRooms();
    static bool IsGroupPublic(int groupID);

    int RequestCount() const { return m_requestCount; }
    bool NoRequests() const { return m_requestCount == 0; }

signals:
    void requestCountChanged();
    void inviteTextChanged();
    void loadingChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void StartIfFirst();
    static void LogOwnUser();
    static QString InviteText();
    bool Loading() const { return m_waitingForFirstList; }
    // Whether each own group is locked, in the order of `groups`: those administered beyond the limit.
    QHash<int, bool> Locks() const;
    void RefreshLocks();
    void SetRequestCount();

    // The rows of a build before they are shown.
    std::vector<std::unique_ptr<GroupListItem>> m_building;
    int m_requestCount = 0;
    JobHandle m_roomsRefresh;
    bool m_waitingForFirstList = false;
    Publication<GroupsManager> m_publication{instance, this};
};
