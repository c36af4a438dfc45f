/*
 * Holds the client's copy of the player's friendships and keeps everything that shows them in
 * step. allFriends is the master list, null until the first reply; acceptedFriends and requests
 * are filtered from it. Replies to the player's own actions and pushes from the hub edit the
 * master list and then call SetFriendsInLists, which rebuilds the filtered lists, rows, dots,
 * views and chat panels. Online statuses are fetched apart from this and handed to the view
 * without being stored here.
 */
#include "people/friends/FriendsManager.h"

#include "chat/manager/ChatManager.h"
#include "people/friends/FriendRequestsPanel.h"
#include "people/friends/FriendsList.h"
#include "people/friends/FriendsUiManager.h"
#include "people/friends/UI_FriendsPanel.h"
#include "shell/UI_Manager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/debug/LogTexts.h"
#include "shell/push/PushNotifManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/windows/BackManager.h"
#include "transport/Ports.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using nimbo::Friend;
using nimbo::FriendshipState;

namespace {

QString OwnNickname()
{
    return NetworkManager::ActiveUser->Nickname;
}

// Keeps the order of the full list, from which the rows take the places that break ties in
// sorting. Entries must not be null, which OnGetFriends sees to.
Records<Friend> InState(const Records<Friend>& friends, FriendshipState state)
{
    Records<Friend> found = Records<Friend>::Empty();
    for (const Record<Friend>& entry : friends) {
        if (entry->FriendshipState == state)
            found.Edit().push_back(entry);
    }
    return found;
}

} // namespace

FriendsManager::FriendsManager()
    : friendRows(new FriendsList(this))
{
}

void FriendsManager::OnCreated()
{
    NetworkManager::ServerFriendshipStatusChanged.Subscribe(this,
                                                            &FriendsManager::Instance_ServerFriendshipStatusChanged);
    // A first list that was lost, to an error or a drop, is asked for again; one that came is never asked again.
    SessionEvents::Established.Subscribe(this, [this] {
        // The flag keeps a reconnect during the first fetch from starting a second one.
        if (!allFriends && !m_fetchingFriends)
            SendGetFriends();
    });
    // Pushes that come before the reply are ignored, as allFriends is still null.
    SendGetFriends();
}

// A view made after the first list takes the lists as they are; the rows are made already.
void FriendsManager::SetFriendsUiManager(FriendsUiManager* view)
{
    friendsUiManager = view;
    if (allFriends) {
        view->SetFriendsList(*acceptedFriends);
        view->SetRequestsCount(static_cast<int>(requests.size()));
    }
}

void FriendsManager::SetFriendRequestsPanel(FriendRequestsPanel* panel)
{
    friendRequestsPanel = panel;
    // Before the first list the panel is only remembered, and SetFriendsInLists fills it later.
    if (allFriends)
        panel->SetFriendRequests(requests);
}

void FriendsManager::SendGetFriends()
{
    // WaitForFriendsListAndGetStatusIE waits on this flag. Finally clears it when the fetch fails
    // too, or that wait would not end.
    m_fetchingFriends = true;
    if (friendsUiManager)
        friendsUiManager->RefreshLoading();
    Request(this, NetworkManager::SendGetFriends)
        .WithOverlay()
        .Finally([this] {
            m_fetchingFriends = false;
            if (friendsUiManager)
                friendsUiManager->RefreshLoading();
        })
        .Then([this](const nimbo::GetFriendsRes& res) { OnGetFriends(res); });
}

void FriendsManager::OnGetFriends(const nimbo::GetFriendsRes& res)
{
    // A null list counts as an empty one, so the list is known from here on and a reconnect does
    // not ask again. After the filter below each entry has a UserInfo; IndexOf and
    // SendGetFriendsStatus read it unchecked, so code that adds entries must keep to this, as
    // AddToAllFriends and the push handler do.
    allFriends = res.Friends.IsNull() ? Records<Friend>::Empty() : res.Friends;
    // Entries without a player would match nobody and show nothing.
    std::erase_if(allFriends->Edit(), [](const Record<Friend>& entry) { return !entry || !entry->UserInfo; });
    SetFriendsInLists();
}

void FriendsManager::SetFriendsInLists()
{
    // A change that the hub took before the list came, as when its reply was lost, is in the list that comes next.
    if (!allFriends)
        return;
    acceptedFriends = InState(*allFriends, FriendshipState::Accepted);
    // The new rows start offline and in the order of the accepted list; statuses and sorting of
    // the old rows are not carried over.
    friendRows->Replace(*acceptedFriends);
    // Has to follow Replace, since it walks the rows just made.
    ShowChatDots();
    if (friendsUiManager)
        friendsUiManager->SetFriendsList(*acceptedFriends);
    requests = InState(*allFriends, FriendshipState::WaitingForMe);
    // A panel sets the dots itself along with its rows. Until one is made they are set here, so
    // the player is told of requests without having opened the window.
    if (friendRequestsPanel)
        friendRequestsPanel->SetFriendRequests(requests);
    else
        FriendRequestsPanel::ShowRequestDots(!requests.empty());
    if (friendsUiManager)
        friendsUiManager->SetRequestsCount(static_cast<int>(requests.size()));
    if (ChatManager::instance)
        ChatManager::instance->CreateChatPanelsForFriends(*acceptedFriends);
}

void FriendsManager::OpenFriendRequestsPanel()
{
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OpenFriendsTab();
    UI_Manager::Instance->OpenWindow(WindowType::FriendRequests);
}

void FriendsManager::WaitForFriendsListAndGetStatus()
{
    StartRoutine(this, WaitForFriendsListAndGetStatusIE());
}

Routine FriendsManager::WaitForFriendsListAndGetStatusIE()
{
    // Hiding in the destructor takes the overlay down even when the routine is destroyed in the
    // middle of its wait, at which time UI_Manager may already be gone.
    struct Overlay {
        Overlay() { UI_Manager::Instance->ShowLoading(); }
        ~Overlay()
        {
            if (UI_Manager::Instance)
                UI_Manager::Instance->HideLoading();
        }
    };
    {
        // The inner block ends before the status request, so this overlay is taken down before
        // that request asks for its own.
        const Overlay overlay;
        // Ends when the list is there or when no fetch is running. After a failed fetch
        // acceptedFriends is still null, and SendGetFriendsStatus then returns without sending.
        co_await WaitWhile([this] { return !acceptedFriends && m_fetchingFriends; });
    }
    SendGetFriendsStatus();
}

void FriendsManager::SendGetFriendsStatus()
{
    if (!acceptedFriends || acceptedFriends->empty())
        return;
    friendsIdToGetStatus.clear();
    for (const Record<Friend>& entry : *acceptedFriends)
        friendsIdToGetStatus.push_back(entry->UserInfo->ID);
    // Statuses are matched to ids by place: for ids 7 and 9, the second status is that of 9. The
    // reply therefore keeps its own copy of the ids, because another call may refill
    // friendsIdToGetStatus before it comes.
    const QList<int> ids = friendsIdToGetStatus;
    Request(this, NetworkManager::SendGetFriendsStatus, ::List<int>(std::vector<int>(ids.begin(), ids.end())))
        .WithOverlay()
        .Then([this, ids](const nimbo::GetUsersStatusRes& res) { OnGetFriendsStatus(ids, res); });
}

void FriendsManager::OnGetFriendsStatus(const QList<int>& ids, const nimbo::GetUsersStatusRes& res)
{
    // Without a view the reply is dropped.
    if (friendsUiManager) {
        friendsUiManager->SetFriendsStatus(ids, res.UsersStatus);
        friendsUiManager->SetScrollViewToTop();
    }
}

void FriendsManager::InviteClicked()
{
    FriendsUiManager::InviteClicked();
}

void FriendsManager::GroupsTabBtnClicked()
{
    if (auto* window = qobject_cast<UI_FriendsPanel*>(UI_Manager::Instance->GetWindow(WindowType::Friends)))
        window->GroupsTabBtnClicked();
}

void FriendsManager::AddToAllFriends(const Friend& entry)
{
    // Before the first list the entry is dropped. Starting a list with it would make that one
    // entry pass for the whole list, and a reconnect would no longer fetch the rest.
    if (!allFriends || !entry.UserInfo)
        return;
    allFriends->Edit().push_back(entry);
    SetFriendsInLists();
}

void FriendsManager::AcceptFriendRequest(const Friend& request)
{
    // Copied, because the request belongs to a row that may be deleted before the reply comes.
    const int friendId = request.UserInfo->ID;
    Request(this, NetworkManager::SendAcceptFriend, friendId)
        .WithOverlay()
        .OnNull(&FriendsManager::ShowError)
        .Then([this, friendId](const nimbo::AcceptFriendRes& res) { OnAcceptFriend(friendId, res); });
}

void FriendsManager::OnAcceptFriend(int friendId, const nimbo::AcceptFriendRes& res)
{
    if (!res.FriendShortInfo || !allFriends) {
        ShowError();
        return;
    }
    // An id of 0 in the reply falls back to the one asked for: 0 with friendId 42 gives 42.
    const int id = res.FriendShortInfo->ID ? res.FriendShortInfo->ID : friendId;
    const int index = IndexOf(id, FriendshipState::WaitingForMe);
    if (index >= 0) {
        const Record<Friend> accepted = allFriends->At(index);
        // Removes the player's other entries, so that the friend is not listed twice. The entry to
        // keep is told by its content, since places shift during the erase.
        std::erase_if(allFriends->Edit(), [&](const Record<Friend>& entry) {
            return entry->UserInfo->ID == id && entry.Content() != accepted.Content();
        });
        // Looked up again because the erase may have moved it: an entry at 5 with a double at 2
        // now stands at 4.
        SetState(IndexOf(id, FriendshipState::WaitingForMe), FriendshipState::Accepted);
    }
    SetFriendsInLists();

    // The push carries the channel of the new chat, taken from the friendship id in the reply, as
    // the place it names is the friend chat.
    const int channelId = ChatManager::GetFriendsChannelId(res.FriendshipID);
    PushNotifManager::instance->NewNotif(
        Texts::Get("Notif_NewFriend"), Texts::Get("User") + " " + OwnNickname() + " " + Texts::Get("accepted_friend"),
        res.FriendShortInfo->FirebaseToken, {.place = PushNotifOnClickPlace::FriendChat, .code = channelId});
}

void FriendsManager::RejectFriendRequest(int friendId)
{
    Request(this, NetworkManager::SendRejectFriend, friendId)
        .WithOverlay()
        .OnNull(&FriendsManager::ShowError)
        .Then([this, friendId](const nimbo::RejectFriendRes& res) {
            // The id in the reply goes first; 0 falls back to the id that was asked for.
            OnRejectFriend(res.FriendID ? res.FriendID : friendId);
        });
}

void FriendsManager::OnRejectFriend(int friendId)
{
    // If the player has several entries, the waiting one is preferred.
    RemoveAt(IndexOf(friendId, FriendshipState::WaitingForMe));
    SetFriendsInLists();
}

void FriendsManager::RemoveFriend(int friendId)
{
    // The content of the reply is not used; the entry goes by the id that was asked for.
    Request(this, NetworkManager::SendRemoveFriend, friendId)
        .WithOverlay()
        .OnNull(&FriendsManager::ShowError)
        .Then([this, friendId](const nimbo::RemoveFriendRes&) { OnRemoveFriend(friendId); });
}

void FriendsManager::OnRemoveFriend(int friendId)
{
    RemoveAt(IndexOf(friendId));
    SetFriendsInLists();
}

void FriendsManager::BlockFriend(int friendId)
{
    // Listeners of BlockRefused hear of a lost request as well as of a null reply, while the error
    // is shown here only for the null one.
    Request(this, NetworkManager::SendBlockFriend, friendId)
        .WithOverlay()
        .OnLost([this, friendId] { BlockRefused.Raise(friendId); })
        .OnNull([this, friendId] {
            ShowError();
            BlockRefused.Raise(friendId);
        })
        .Then([this, friendId](const nimbo::BlockFriendRes& res) {
            OnBlockFriend(res.FriendID ? res.FriendID : friendId);
        });
}

void FriendsManager::OnBlockFriend(int friendId)
{
    // The entry stays in the master list as blocked and so drops out of both filtered lists.
    // Unblocking can then bring the friend back without a fetch.
    SetState(IndexOf(friendId), FriendshipState::Blocked);
    SetFriendsInLists();
}

void FriendsManager::UnBlockFriend(int friendId)
{
    // A failure raises the same BlockRefused as blocking does, with only the friend's id, so a
    // listener cannot tell from it which of the two failed.
    Request(this, NetworkManager::UnBlockFriend, friendId)
        .WithOverlay()
        .OnLost([this, friendId] { BlockRefused.Raise(friendId); })
        .OnNull([this, friendId] {
            ShowError();
            BlockRefused.Raise(friendId);
        })
        .Then([this, friendId](const nimbo::UnBlockFriendRes&) { OnUnBlockFriend(friendId); });
}

void FriendsManager::OnUnBlockFriend(int friendId)
{
    // Prefers the blocked entry. The state before the block is not kept, so the friend comes back
    // as accepted.
    SetState(IndexOf(friendId, FriendshipState::Blocked), FriendshipState::Accepted);
    SetFriendsInLists();
}

int FriendsManager::GetFriendshipIdByFriendId(int friendId) const
{
    const int index = IndexOf(friendId);
    // Entries in any state count, blocked ones too. The result is -1 when the list has not come or
    // the player is not in it.
    return index >= 0 ? allFriends->At(index)->FriendshipID : -1;
}

Record<nimbo::ShortUserInfo> FriendsManager::GetFriendUserInfo(int friendId) const
{
    const int index = IndexOf(friendId);
    return index >= 0 ? allFriends->At(index)->UserInfo : nullptr;
}

void FriendsManager::LogFriendInfo(const QString& text)
{
    if (logChat)
        Utility::LogInDebugText(text);
}

void FriendsManager::Instance_ServerFriendshipStatusChanged(const nimbo::FriendshipStatusChanged& push)
{
    using enum nimbo::FriendshipEvents;
    // A push without a player is dropped, because the code below and the list's readers count on
    // UserInfo.
    if (!allFriends || !push.UserInfo)
        return;
    const nimbo::ShortUserInfo& user = *push.UserInfo;
    const auto hideChat = [](const Record<Friend>& entry) {
        if (ChatManager::instance)
            ChatManager::instance->ExitChatPanel(ChatManager::GetFriendsChannelId(entry->FriendshipID));
    };
    switch (push.FriendshipEvents) {
    case Recieved:
        allFriends->Edit().push_back(Friend{.UserInfo = push.UserInfo,
                                            .FriendshipState = FriendshipState::WaitingForMe,
                                            .FriendshipID = push.FriendshipID});
        ShowRequestBanner(user);
        break;
    case Accepted:
        for (Record<Friend>& entry : allFriends->Edit()) {
            if (entry->UserInfo->ID == user.ID) {
                entry.Edit().FriendshipState = FriendshipState::Accepted;
                ShowAcceptedBanner(user, push.FriendshipID);
            }
        }
        break;
    case Rejected:
    case Removed:
        if (const int index = IndexOf(user.ID); index >= 0) {
            // Goes before RemoveAt, because the chat's channel is worked out from the friendship
            // id in this entry.
            hideChat(allFriends->At(index));
            RemoveAt(index);
        }
        break;
    case Blocked:
        if (const int index = IndexOf(user.ID); index >= 0) {
            hideChat(allFriends->At(index));
            // Unlike a removal, a block keeps the entry, which the UnBlocked event later finds by
            // the player's id.
            SetState(index, FriendshipState::Blocked);
        }
        break;
    case UnBlocked:
        for (Record<Friend>& entry : allFriends->Edit()) {
            if (entry->UserInfo->ID == user.ID)
                entry.Edit().FriendshipState = FriendshipState::Accepted;
        }
        break;
    case RecievedAndAccepted:
        allFriends->Edit().push_back(Friend{.UserInfo = push.UserInfo,
                                            .FriendshipState = FriendshipState::Accepted,
                                            .FriendshipID = push.FriendshipID});
        break;
    }
    // Runs after each event, even when no entry matched.
    SetFriendsInLists();
    // Has to come after the rebuild: it asks for the ids in acceptedFriends, so a friend just
    // accepted is included, and the rebuilt rows are offline until statuses are set again.
    SendGetFriendsStatus();
}

void FriendsManager::ShowRequestBanner(const nimbo::ShortUserInfo& sender)
{
    // Copied into the text function, which may run after the push is gone.
    const QString nickname = sender.Nickname;
    BannerNotificationManager::instance->NewNotification(
        this, {.place = BannerNotifPlace::FriendRequest,
               .code = 0,
               .title = LocalText::Key("Friend_Request"),
               .content = LocalText(
                   [nickname] { return Texts::Get("User") + " " + nickname + " " + Texts::Get("Notif_FriendReq"); }),
               .iconName = SpriteName::AddFriend,
               .iconColor = ColorName::C61,
               .onBannerClicked = [this] { OpenFriendRequestsPanel(); }});
}

void FriendsManager::ShowAcceptedBanner(const nimbo::ShortUserInfo& user, int friendshipId)
{
    // The banner may be tapped long after the push, so the handler captures copies of what it
    // needs instead of the reference.
    const QString nickname = user.Nickname;
    const int friendId = user.ID;
    const int avatar = user.Avatar;
    const Record<nimbo::ShortUserInfo> card = user;
    BannerNotificationManager::instance->NewNotification(
        this, {.place = BannerNotifPlace::FriendChat,
               .code = ChatManager::GetFriendsChannelId(friendshipId),
               .title = LocalText::Key("friend_accepted"),
               .content = LocalText([nickname] { return nickname + " " + Texts::Get("accepted_friend"); }),
               .iconName = SpriteName::AddFriend,
               .iconColor = ColorName::C61,
               .onBannerClicked = [=] {
                   BackManager::instance->BackToHome();
                   // Checked when the banner is tapped, not when it is made.
                   if (ChatManager::instance)
                       ChatManager::instance->StartChatFromFriends(friendshipId, friendId, nickname, avatar, nickname,
                                                                   card);
               }});
}

// New rows' dots start hidden, and only the chat knows which of them to show.
void FriendsManager::ShowChatDots() const
{
    if (!ChatManager::instance)
        return;
    // The chat finds the friend by the channel that SetItem stored as the dot's code.
    for (int row = 0; row < friendRows->Count(); ++row)
        ChatManager::instance->ShowOrHideRedDot(friendRows->At(row)->redDot.Code, ChatType::FRIEND);
}

void FriendsManager::ShowError()
{
    SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
}

// Gives the player's first entry in the preferred state, or else the player's first entry in any
// state, or -1. If a player has an accepted entry at 2 and a waiting one at 5, preferring waiting
// gives 5 and preferring blocked gives 2.
int FriendsManager::IndexOf(int friendId, std::optional<FriendshipState> preferred) const
{
    if (!allFriends)
        return -1;
    int first = -1;
    for (int i = 0; i < std::ssize(*allFriends); ++i) {
        const Record<Friend> entry = allFriends->At(i);
        if (entry->UserInfo->ID != friendId)
            continue;
        if (!preferred || entry->FriendshipState == *preferred)
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

void FriendsManager::SetState(int index, FriendshipState state)
{
    // Takes the -1 of IndexOf as nothing to change, so callers pass its result on unchecked. An
    // index from 0 up also means that allFriends is not null.
    if (index >= 0)
        allFriends->Edit()[index].Edit().FriendshipState = state;
}

void FriendsManager::RemoveAt(int index)
{
    // Later entries move down by one, so an index taken before this call must not be used after
    // it.
    if (index >= 0)
        allFriends->Edit().erase(allFriends->Edit().begin() + index);
}
