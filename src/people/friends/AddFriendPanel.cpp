/*
 * Runs adding a friend in two steps. Search looks a name up, and a positive reply stores the
 * friend's id and moves the panel to the confirm step, where ConfirmAddingFriend sends the request
 * for that id. m_searchShown tells which step is current, and each of the two methods does nothing
 * in the other's step.
 */
#include "people/friends/AddFriendPanel.h"

#include "people/friends/FriendsManager.h"
#include "shell/push/PushNotifManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/values/Emptiness.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

AddFriendPanel::AddFriendPanel()
    : UI_WindowBase(WindowType::AddFriend, Layer::Popups)
{
}

void AddFriendPanel::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    // The id and name of an earlier lookup stay stored, but ConfirmAddingFriend cannot send that
    // id until a new lookup has succeeded.
    m_searchShown = true;
    m_searching = false;
    m_errorKey.clear();
    emit stateChanged();
}

void AddFriendPanel::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    if (FriendsManager::instance)
        FriendsManager::instance->SendGetFriendsStatus();
}

void AddFriendPanel::Search(const QString& text)
{
    // Taps are also dropped while a lookup is under way.
    if (SharedUtils::IsNullOrEmpty(text) || m_searching || !m_searchShown)
        return;
    m_searching = true;
    m_errorKey.clear();
    inputData = text;
    emit stateChanged();
    // A lookup that fails or is lost gives the search back.
    Request(this, NetworkManager::SendCanAddFriendNew, Text(text))
        .Finally([this] {
            m_searching = false;
            emit stateChanged();
        })
        .OnNull([] { SnackbarManager::instance->NewSnackbar(Texts::Get("Error")); })
        .Then([this](const nimbo::CanAddFriendNewRes& res) { OnCanAddFriendNew(res); });
}

void AddFriendPanel::OnCanAddFriendNew(const nimbo::CanAddFriendNewRes& res)
{
    // The field is cleared after a refusal too, so the name to show comes from inputData, where
    // Search put it.
    m_input.clear();
    emit inputChanged();
    if (res.Result) {
        friendId = res.FriendID;
        m_searchShown = false;
        m_friendName = inputData;
    } else {
        m_errorKey = nimbo::TextKeyOf(res.AddFriendError);
    }
    emit stateChanged();
}

void AddFriendPanel::ConfirmAddingFriend()
{
    if (m_searchShown)
        return;
    Request(this, NetworkManager::SendAddFriend, friendId)
        .WithOverlay()
        .OnNull([] { SnackbarManager::instance->NewSnackbar(Texts::Get("Error")); })
        .Then([this](const nimbo::AddFriendRes& res) { OnAddFriend(res); });
}

void AddFriendPanel::OnAddFriend(const nimbo::AddFriendRes& res)
{
    // A request that went out names the player it went to; without one nothing is known to have been sent.
    if (res.Result && (!res.Friend || !res.Friend->UserInfo)) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
        return;
    }
    if (res.Result) {
        // The entry from the reply joins the friends model directly, without the whole list being
        // fetched again.
        if (FriendsManager::instance)
            FriendsManager::instance->AddToAllFriends(*res.Friend);
        SnackbarManager::instance->NewSnackbar(Texts::Get("FriendReqSent"));
        PushNotifManager::instance->NewNotif(
            Texts::Get("Notif_NewFriend"),
            Texts::Get("User") + " " + NetworkManager::ActiveUser->Nickname + " " + Texts::Get("Notif_FriendReq"),
            res.Friend->UserInfo->FirebaseToken, {.place = PushNotifOnClickPlace::FriendRequests, .code = 0});
    } else {
        SnackbarManager::instance->NewSnackbar(Texts::Get("FriendReqFailed"));
    }
    // Reached after a sent request and after a refused one; a positive reply without its player
    // has returned above and leaves the panel open.
    BackManager::instance->BackClicked();
}
