/*
 * Keeps the state that the friends sub-tab's view reads and passes its taps on to the windows, the
 * chat and the sharing. The rows are not kept here: they belong to the friends model and are
 * looked up through its instance at each use, which may be absent. On creation the tab registers
 * with the model, and each activation asks the model for the online status. Statuses then go to
 * the rows together with the chat's last message times, which give the order. Adding a friend and
 * inviting both need a verified account, and otherwise lead to the registration dialog.
 */
#include "people/friends/FriendsUiManager.h"

#include "chat/manager/ChatManager.h"
#include "people/friends/FriendsList.h"
#include "people/friends/FriendsManager.h"
#include "platform/Settings.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/sharing/SocialManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

constexpr int PhoneRegistrationPage = 1;

// Handed to the rows as a function. Without a chat manager every friend gets the same null time,
// so the times tell no friend from another.
QDateTime LastMessageTime(int friendshipId)
{
    return ChatManager::instance ? ChatManager::instance->GetLastMessageDateTime(ChatType::FRIEND, friendshipId)
                                 : QDateTime();
}

bool IsVerified()
{
    return NetworkManager::ActiveUser->IsVerified;
}

} // namespace

FriendsUiManager::FriendsUiManager()
    : ViewObject(Layer::Embedded)
{
    LeaveHostWhenHidden();
}

FriendsList* FriendsUiManager::Friends() const
{
    return FriendsManager::instance ? FriendsManager::instance->friendRows : nullptr;
}

void FriendsUiManager::OnCreated()
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] {
        if (FriendsList* rows = Friends())
            rows->Redraw();
    });
    // The invite code is read from the active user at each call and has no change signal of its
    // own, so a refreshed player has to raise it here.
    SessionEvents::PlayerRefreshed.Subscribe(this, [this] { emit inviteChanged(); });
    if (FriendsManager::instance)
        FriendsManager::instance->SetFriendsUiManager(this);
}

void FriendsUiManager::OnActivated()
{
    ViewObject::OnActivated();
    if (FriendsManager::instance)
        FriendsManager::instance->SendGetFriendsStatus();
    // The count stays the same; the call is for its signal, which makes the view read the count
    // again at each opening.
    SetRequestsCount(_count);
}

void FriendsUiManager::SetFriendsList(const Records<nimbo::Friend>& friends)
{
    // Set for an empty list too: with 0 friends, loading turns false and noFriend turns true.
    m_hasList = true;
    m_friendCount = static_cast<int>(friends.size());
    emit listChanged();
}

// Until the first list comes the tab waits for it, but not for one that has failed: that shows the empty look.
bool FriendsUiManager::Loading() const
{
    return !m_hasList && FriendsManager::instance && FriendsManager::instance->IsFetchingFriends();
}

bool FriendsUiManager::NoFriend() const
{
    // The count is also 0 before the first list, so without the loading check the empty look would
    // show during the wait.
    return m_friendCount == 0 && !Loading();
}

void FriendsUiManager::SetRequestsCount(int count)
{
    _count = std::max(count, 0);
    emit requestsCountChanged();
}

void FriendsUiManager::SetFriendsStatus(const QList<int>& ids, const ::List<nimbo::Status>& statuses)
{
    FriendsList* rows = Friends();
    if (!rows || rows->Count() == 0)
        return;
    rows->SetStatusesAndOrder(ids, statuses, LastMessageTime);
}

void FriendsUiManager::OrderFriends()
{
    if (FriendsList* rows = Friends())
        rows->Order(LastMessageTime);
}

void FriendsUiManager::SetScrollViewToTop()
{
    // A counter instead of a flag, so that two requests in a row are two changes, say 3 to 4 and 4
    // to 5, and nothing has to reset it.
    ++m_scrollToTop;
    emit scrollToTopChanged();
}

QString FriendsUiManager::InviteCode()
{
    return NetworkManager::ActiveUser->InviteCode;
}

void FriendsUiManager::AddFriendClicked()
{
    if (IsVerified())
        UI_Manager::Instance->OpenWindow(WindowType::AddFriend);
    else
        ShowMustRegisterDialog(this);
}

void FriendsUiManager::ShowRequestsClicked()
{
    UI_Manager::Instance->OpenWindow(WindowType::FriendRequests);
}

void FriendsUiManager::InviteClicked()
{
    if (!IsVerified()) {
        // This method is static and has no object of its own to own the dialog, so the UI manager
        // does.
        ShowMustRegisterDialog(UI_Manager::Instance);
        return;
    }
    const platform::Settings& settings = *platform::Settings::Instance;
    // The two settings are joined with nothing between them, so the link has to end just where the
    // package name belongs.
    const QString storePage = settings.GetString("StorePageLink") + settings.GetString("PackageName");
    SocialManager::shareWithApps(Texts::Get("Invitation_Social"), Texts::Get("Invitation_Social_Desc") + "\n"
                                                                      + Texts::Get("Invite_Code") + ":" + InviteCode()
                                                                      + "\n" + storePage);
}

void FriendsUiManager::ShowMustRegisterDialog(Owner owner)
{
    DialogBoxManager::instance->NewDialogBox(
        owner, {.content = LocalText::Key("Must_register"),
                .onRightButtonClick
                = [](bool) { UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin, {PhoneRegistrationPage}); },
                .showLeftButton = true});
}

void FriendsUiManager::FriendClicked(int row)
{
    const FriendsListItem* item = Friends() ? Friends()->At(row) : nullptr;
    // A tap on a row without an item, or with no chat manager, does nothing.
    if (!item || !ChatManager::instance)
        return;
    const nimbo::ShortUserInfo& user = *item->Friend;
    ChatManager::instance->StartChatFromFriends(item->FriendShipID, user.ID, user.Nickname, user.Avatar, user.Nickname,
                                                item->Friend);
}
