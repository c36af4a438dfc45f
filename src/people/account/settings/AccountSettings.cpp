// The account pages of the own profile window: a new password, a new e-mail address confirmed by a code sent to it,
// the blocked players with their unblock, and leaving the account by deletion or sign-out, both of which wipe what the
// app keeps on the device and quit.

#include "people/account/google/GoogleAuthManager.h"
#include "people/account/settings/AccountSettingsForm.h"
#include "people/friends/FriendsManager.h"
#include "people/profile/ProfilePages.h"
#include "people/profile/UI_RegisterLoginPanel.h"

#include "codec/Enum.h"
#include "engine/Log.h"
#include "messages/hub/Configuration.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "ui/text/Texts.h"
#include "ui/text/WesternDigits.h"

using namespace nimbo;

namespace {

void Toast(const QString& key)
{
    if (SnackbarManager::instance)
        SnackbarManager::instance->NewSnackbar(Texts::Get(key));
}

void ShowError()
{
    Toast("Error");
}

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Deletion and sign-out end alike: out of Google, and every file and preference of the app gone. The app quits; the
// device's identifier stays, so that the next start is a new guest on this device.
void LeaveDevice()
{
    if (GoogleAuthManager::instance)
        GoogleAuthManager::instance->SignOutFromGoogle();
    DataPersistanceUtility::DeleteAllPlayerData();
}

} // namespace

// A later entry of the same kind wins.
void UI_RegisterLoginPanel::ResetAccountSettings()
{
    bool google = false;
    if (NetworkManager::Configs && NetworkManager::Configs->Configs) {
        for (const auto& status : NetworkManager::Configs->Configs->RegistrationInfo.RegistraionTypeStatuses) {
            if (status.RegistrationType == RegistrationType::Google)
                google = status.IsActive;
        }
    }
    account->Set(account->googleShown, google);
}

void UI_RegisterLoginPanel::ShowCurrentEmail()
{
    const QString email = NetworkManager::ActiveUser ? NetworkManager::ActiveUser->Email : QString();
    account->Set(account->emailPlaceholder, IsBlank(email) ? QString() : email);
}

void UI_RegisterLoginPanel::submitNewPassClicked()
{
    if (account->newPassInput.isEmpty())
        return;
    Request(this, NetworkManager::ChangePassword, account->newPassInput)
        .WithOverlay()
        .OnNull(ShowError)
        .Then([this](const ChangePasswordRes&) { OnChangePass(); });
}

void UI_RegisterLoginPanel::OnChangePass()
{
    account->Set(account->newPassInput, {});
    ShowPage(WindowType::ProfileChangePass, false);
    Toast("OnChangePass");
}

void UI_RegisterLoginPanel::SubmitEmailClicked()
{
    const QString email = account->emailInput;
    if (!email.contains(QChar(64)) || !email.contains('.')) {
        Toast("Invalid_Email");
        return;
    }
    Request(this, NetworkManager::ChangeEmail, email)
        .WithOverlay()
        .OnNull(ShowError)
        .Then([this](const ChangeEmailRes& res) { OnChangeEmail(res); });
}

void UI_RegisterLoginPanel::OnChangeEmail(const ChangeEmailRes& res)
{
    Log::Info(">>>>>>>>>>>>>>OnChangeEmail");
    if (!res.Result) {
        Log::Info(">>>>>>>>>>>>>>" + wire::EnumName(res.Error));
        if (res.Error == ChangeEmailErrors::DuplicateEmail)
            Toast("ChangeEmailErrors.DuplicateEmail");
        else if (res.Error == ChangeEmailErrors::SendEmailFailed)
            ShowError();
        if (res.Error != ChangeEmailErrors::OK)
            return;
    }
    Toast("Code_Emailed");
    account->Set(account->emailTokenInput, {});
    UI_Manager::Instance->OpenWindow(WindowType::ProfileChangeEmailCode);
}

void UI_RegisterLoginPanel::SubmitEmailTokenClicked()
{
    if (account->emailTokenInput.isEmpty())
        return;
    Request(this, NetworkManager::SubmitChangeEmail, account->emailInput, WesternDigits(account->emailTokenInput))
        .WithOverlay()
        .OnNull(ShowError)
        .Then([this](const SubmitChangeEmailRes& res) { OnSubmitEmailCode(res); });
}

// The active user's address stays as it was until the next start brings the new one.
void UI_RegisterLoginPanel::OnSubmitEmailCode(const SubmitChangeEmailRes& res)
{
    if (res.Result) {
        Toast("OnSubmitEmail");
        ShowPage(WindowType::ProfileChangeEmail, false);
        ShowPage(WindowType::ProfileChangeEmailCode, false);
    } else if (res.Error == SubmitChangeEmailErrors::WrongToken) {
        Toast("Wrong_Code");
    }
}

void UI_RegisterLoginPanel::backFromChangePassPanelClicked()
{
    BackManager::instance->BackClicked();
}

void UI_RegisterLoginPanel::backFromChangeEmailPanelClicked()
{
    BackManager::instance->BackClicked();
}

void UI_RegisterLoginPanel::backFromEmailTokenPanelClicked()
{
    BackManager::instance->BackClicked();
}

void UI_RegisterLoginPanel::BackFromBlockedFriendsClicked()
{
    BackManager::instance->BackClicked();
}

// The page asks the hub itself rather than reading the friends model.
void UI_RegisterLoginPanel::GetFriendsForBlockedList()
{
    account->Set(account->blockedListLoaded, false);
    Request(this, NetworkManager::SendGetFriends)
        .WithOverlay()
        .OnNull(ShowError)
        .Then([this](const GetFriendsRes& res) { OnGetFriendsForBlockedList(res); });
}

void UI_RegisterLoginPanel::OnGetFriendsForBlockedList(const GetFriendsRes& res)
{
    for (BlockedFriendItem* row : std::exchange(account->blockedFriends, {}))
        row->deleteLater();
    for (const Record<Friend>& entry : res.Friends) {
        if (!entry || entry->FriendshipState != FriendshipState::Blocked || !entry->UserInfo)
            continue;
        const ShortUserInfo& user = *entry->UserInfo;
        account->blockedFriends.append(
            new BlockedFriendItem(user.ID, user.Nickname, user.ProfilePhotoUrl.trimmed(), user.Avatar, account));
    }
    account->noBlockedFriendsShown = account->blockedFriends.isEmpty();
    account->blockedListLoaded = true;
    emit account->changed();
}

// Each unblock keeps its own row, so that two in a row each remove theirs. The row goes only when the hub has agreed,
// and the friends model then has the player back as a friend.
void UI_RegisterLoginPanel::UnBlockFriend(BlockedFriendItem* item)
{
    if (!item)
        return;
    const QPointer<BlockedFriendItem> row = item;
    const int friendId = item->id;
    Request(this, NetworkManager::UnBlockFriend, friendId)
        .WithOverlay()
        .OnNull(ShowError)
        .Then([this, row, friendId](const UnBlockFriendRes&) { OnUnBlockFriend(row, friendId); });
}

void UI_RegisterLoginPanel::OnUnBlockFriend(BlockedFriendItem* row, int friendId)
{
    if (row && account->blockedFriends.removeOne(row)) {
        row->deleteLater();
        emit account->changed();
    }
    if (FriendsManager::instance)
        FriendsManager::instance->OnUnBlockFriend(friendId);
}

void UI_RegisterLoginPanel::DeleteAccountClicked()
{
    DialogBoxManager::instance->NewDialogBox(this,
                                             {.content = LocalText::Key("account_deletion"),
                                              .iconColor = ColorName::White,
                                              .onLeftButtonClick = [this](bool checked) { DeleteAccount(checked); },
                                              .rightButtonContent = LocalText::Key("Cancel"),
                                              .leftButtonContent = LocalText::Key("OK"),
                                              .showLeftButton = true});
}

void UI_RegisterLoginPanel::DeleteAccount(bool /*isCheckboxChecked*/)
{
    Request(this, NetworkManager::DeleteAccount).WithOverlay().OnNull(ShowError).Then([this](const DeleteAccountRes&) {
        OnDeleteAccount();
    });
}

void UI_RegisterLoginPanel::OnDeleteAccount()
{
    Toast("OnDeleteAccount");
    LeaveDevice();
}

void UI_RegisterLoginPanel::SignOutClicked()
{
    const auto signOut = [this](bool) {
        Request(this, NetworkManager::SignOut).WithOverlay().OnNull(ShowError).Then([this](const LogOutRes&) {
            OnSignOut();
        });
    };
    DialogBoxManager::instance->NewDialogBox(this, {.content = LocalText::Key("Logout?"),
                                                    .iconColor = ColorName::White,
                                                    .onLeftButtonClick = signOut,
                                                    .rightButtonContent = LocalText::Key("Cancel"),
                                                    .leftButtonContent = LocalText::Key("OK"),
                                                    .showLeftButton = true});
}

void UI_RegisterLoginPanel::OnSignOut()
{
    LeaveDevice();
}
