#pragma once

#include "chat/Ports.h"
#include "engine/Event.h"
#include "engine/Publication.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Players.h"
#include "shell/Ports.h"

#include <QPointer>

#include <optional>

class FriendsList;
class FriendsUiManager;
class FriendRequestsPanel;

// The one friends model of the main scene: every friendship of the player as the hub reports it, split into the
// accepted friends and the requests that wait for the player. It keeps the friends tab, the requests window and the
// friend chat panels in step, applies the hub's friendship pushes, sends the player's own friendship actions and asks
// who of the friends is online.
//
// Made with the main scene, which is when it asks for the list. Other layers reach it through `instance`, the chat's
// `chatports::friends` and the shell's `peoplePlaces`.
class FriendsManager : public SceneObject, public chatports::Friends, public shell::PeoplePlaces {
    Q_OBJECT

public:
    static inline FriendsManager* instance = nullptr;
    static inline bool logChat = true;

    FriendsManager();

    // A row for each accepted friend. They are the model's, so that the dots of the friends' chats count before the
    // people window has been made.
    FriendsList* const friendRows;

    // The two views of the model, each made with its window and gone with it. Each takes the lists at once.
    QPointer<FriendsUiManager> friendsUiManager;
    QPointer<FriendRequestsPanel> friendRequestsPanel;
    void SetFriendsUiManager(FriendsUiManager* view);
    void SetFriendRequestsPanel(FriendRequestsPanel* panel);

    // Absent until the first list has arrived. Every friendship in the server's order, then those added here.
    const std::optional<Records<nimbo::Friend>>& AllFriends() const { return allFriends; }
    // Absent until the first list has arrived: the friends, in the order of the whole list.
    const std::optional<Records<nimbo::Friend>>& AcceptedFriends() const { return acceptedFriends; }
    // The requests that wait for the player's answer, in the order of the whole list.
    const Records<nimbo::Friend>& FriendRequests() const { return requests; }
    // The user ids of the latest status request, in the order of the accepted friends.
    const QList<int>& FriendsIdToGetStatus() const { return friendsIdToGetStatus; }

    // Asks for the whole list once connected. The reply replaces it.
    void SendGetFriends();
    // Goes home and opens the people tab with the requests window over it.
    void OpenFriendRequestsPanel() override;
    // Shows the overlay until the first list has come, or failed, and then asks for the online status.
    void WaitForFriendsListAndGetStatus() override;
    // Nothing while there is no friend.
    void SendGetFriendsStatus() override;
    void InviteClicked() override;
    void GroupsTabBtnClicked() override;

    // An entry that the hub has just made for the player, such as a request sent.
    void AddToAllFriends(const nimbo::Friend& entry);
    void AcceptFriendRequest(const nimbo::Friend& request);
    void RejectFriendRequest(int friendId);
    void RemoveFriend(int friendId) override;
    void BlockFriend(int friendId) override;
    void UnBlockFriend(int friendId);
    // The player is unblocked: by the request above, or by the own profile's blocked list, which asks by itself.
    void OnUnBlockFriend(int friendId);

    // Of the first entry of that player in any state: -1 and null when there is none.
    int GetFriendshipIdByFriendId(int friendId) const override;
    Record<nimbo::ShortUserInfo> GetFriendUserInfo(int friendId) const override;

    static void LogFriendInfo(const QString& text);
    bool IsFetchingFriends() const { return m_fetchingFriends; }

    // With the player's id, when the hub turns down a block or an unblock, or it is lost: a switch that turned at once
    // turns back.
    Event<int> BlockRefused;

protected:
    void OnCreated() override;

private:
    void OnGetFriends(const nimbo::GetFriendsRes& res);
    void Instance_ServerFriendshipStatusChanged(const nimbo::FriendshipStatusChanged& push);
    void OnAcceptFriend(int friendId, const nimbo::AcceptFriendRes& res);
    void OnRejectFriend(int friendId);
    void OnRemoveFriend(int friendId);
    void OnBlockFriend(int friendId);
    void OnGetFriendsStatus(const QList<int>& ids, const nimbo::GetUsersStatusRes& res);
    void SetFriendsInLists();
    Routine WaitForFriendsListAndGetStatusIE();

    // A request that the player made and the hub turned down.
    static void ShowError();
    void ShowChatDots() const;
    void ShowRequestBanner(const nimbo::ShortUserInfo& sender);
    void ShowAcceptedBanner(const nimbo::ShortUserInfo& user, int friendshipId);

    // The index of the player's first entry, or of the first in that state when there is one; -1 for none.
    int IndexOf(int friendId, std::optional<nimbo::FriendshipState> preferred = std::nullopt) const;
    void SetState(int index, nimbo::FriendshipState state);
    void RemoveAt(int index);

    std::optional<Records<nimbo::Friend>> allFriends;
    std::optional<Records<nimbo::Friend>> acceptedFriends;
    Records<nimbo::Friend> requests;
    QList<int> friendsIdToGetStatus;
    // The first list is being asked for, or was lost and is asked for again after the next authentication.
    bool m_fetchingFriends = false;
    Publication<FriendsManager> m_publication{instance, this};
};
