/*
 * Loads another player's profile and keeps the page in step with it. An opening sets `friendId`,
 * clears the old state and asks the hub. The reply is stored in `m_profile`, from which the
 * figures, games and achievements are written before one signal has the view read them. Profile
 * replies are checked against `friendId`, so a late one cannot replace a newer page. The
 * friendship buttons have flags and a signal of their own, changed by the reply, by the viewer's
 * clicks and by a refused block.
 */
#include "people/profile/others/OthersProfilePanel.h"

#include "engine/Log.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Players.h"
#include "people/friends/FriendsManager.h"
#include "people/profile/achievements/AchItemInProfile.h"
#include "people/profile/achievements/AchievementCells.h"
#include "people/profile/others/GameItemInProfile.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/push/PushNotifManager.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/ViewList.h"
#include "ui/text/Texts.h"

#include <algorithm>

namespace {

// The first argument when it is a whole number, also as its text.
std::optional<int> UserIdOf(const WindowArgs& args)
{
    // An argument of another type throws and falls through to the text below. Whatever Find
    // returns without throwing is final, an empty result included.
    try {
        return args.Find<int>(0);
    } catch (const std::bad_any_cast&) {
    }
    // The text has to be a number as a whole: " 42 " gives 42, while "42a" and an empty text give
    // nothing.
    try {
        bool ok = false;
        const int id = args.Get<QString>(0).trimmed().toInt(&ok);
        return ok ? std::optional(id) : std::nullopt;
    } catch (const std::bad_any_cast&) {
    }
    return std::nullopt;
}

// A missing second argument and one that is no bool both count as false, so that a window opened
// with {user id} alone brings no game back.
bool InGameFlagOf(const WindowArgs& args)
{
    try {
        return args.Find<bool>(1).value_or(false);
    } catch (const std::bad_any_cast&) {
        return false;
    }
}

void Toast(const QString& key)
{
    SnackbarManager::instance->NewSnackbar(LocalizationManager::GetLocalizedValue(key));
}

// Holds the key of the label and not its translation, which lets Stats() stay a constant property
// through a change of language.
QVariantMap Stat(const QString& key, const QString& glyph)
{
    return {{"key", key}, {"glyph", glyph}};
}

} // namespace

OthersProfilePanel::OthersProfilePanel()
    : UI_WindowBase(WindowType::OthersProfile, Layer::Pages)
{
}

void OthersProfilePanel::OnCreated()
{
    UI_WindowBase::OnCreated();
    m_achievements = new AchievementCells(*this, true, this);
    // Names, titles and numbers are written in the language of the moment.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] {
        // Without a shown profile there is nothing to rewrite, and WriteRows() would read an empty
        // `m_profile`. A reply that comes later is written in the new language anyway.
        if (m_status != Status::Shown)
            return;
        WriteRows();
        // The properties of a game row are constant and have no signal, so the view has to be told
        // to read their texts again.
        m_games->Redraw();
        emit profileChanged();
    });
    if (!FriendsManager::instance)
        return;
    // A refusal is undone by flipping the switch that BlockFriendClicked() has already turned:
    // after a refused block `isBlocked` is true, so UnBlocked() sets it back. Both methods change
    // the look alone and send nothing, so this cannot start another request.
    FriendsManager::instance->BlockRefused.Subscribe(this, [this](int refusedId) {
        if (refusedId == friendId && blockFriendBtnShown)
            isBlocked ? UnBlocked() : Blocked();
    });
}

void OthersProfilePanel::ShowWindow(const WindowArgs& args)
{
    // Without a usable id the window does not open, and what it held before stays untouched.
    const std::optional<int> userId = UserIdOf(args);
    if (!userId)
        return;
    // Set before the request goes out, since the reply is compared with it.
    friendId = *userId;
    // Cleared before the view shows, so that the first opening makes it as it is to show, loading, rather than making
    // it and then reading every binding again for the change.
    ClearProfile();
    // Comes before the request: for the own id AskForProfile() goes home and opens another window,
    // and that has to follow this opening, not precede it.
    UI_WindowBase::ShowWindow(args);
    AskForProfile(*userId);
    wasInGame = InGameFlagOf(args);
    photoViewShown = false;
    emit photoViewChanged();
    SoundManager::PlayProfileSfx();
}

void OthersProfilePanel::OnBackClicked()
{
    // With the enlarged picture open, the first back closes only the picture. Leaving the page,
    // and bringing a game back, takes a second one.
    if (photoViewShown) {
        ClosePhotoView();
        return;
    }
    UI_WindowBase::OnBackClicked();
    if (wasInGame) {
        shell::gameScreen->ShowOrHideWebview(true);
        UI_Manager::Instance->ToggleShowHideInGameCanvas(true);
    }
}

// Loads again into the open window. `userId` has to equal `friendId`, as it does from Retry():
// this method leaves `friendId` alone, and the reply for another id would be dropped.
void OthersProfilePanel::ShowProfile(int userId)
{
    ClearProfile();
    AskForProfile(userId);
}

void OthersProfilePanel::ClearProfile()
{
    ClearFriendshipControls();
    // The figures and the games of the player before stay, out of sight, until the reply sets them again in place.
    m_profile = nullptr;
    m_status = Status::Loading;
    // ClearFriendshipControls() does not signal, so it is done here, once the profile and the
    // status are set too. A view that reads on either signal finds the whole loading state.
    emit controlsChanged();
    emit profileChanged();
}

void OthersProfilePanel::AskForProfile(int userId)
{
    if (userId == NetworkManager::ActiveUser->ID) {
        BackManager::instance->BackToHome();
        UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
        return;
    }
    Log::Info(QString("ShowProfile ID: %1").arg(userId));
    // A reply that comes after the window has moved on to another player is not shown. A profile that comes goes
    // straight from loading to shown.
    const auto failed = [this, userId] {
        // A lost request and a null reply end alike, but only for the player still on show.
        if (userId == friendId)
            SetStatus(Status::Failed);
    };
    Request(this, NetworkManager::GetProfile, userId)
        .WithOverlay()
        .OnLost(failed)
        .OnNull(failed)
        .Then([this, userId](const nimbo::GetProfileRes& res) {
            // If the window was opened for 7 and then for 9, the reply for 7 finds `friendId` at 9
            // and is dropped.
            if (userId == friendId)
                OnGetProfile(res);
        });
}

void OthersProfilePanel::OnGetProfile(const nimbo::GetProfileRes& res)
{
    Log::Info(">>>>>>>>>>>>>>>>>>> GetProfileRes " + res.UserInfo->ProfilePhotoUrl);
    // Stored first, because WriteRows() and RefreshAchList() read `m_profile` and not the reply.
    m_profile = res;
    WriteRows();
    m_games->FillAnew();
    RefreshAchList();
    // One change for the status and the profile, so that the view reads them once.
    m_status = Status::Shown;
    emit profileChanged();
    // The buttons stay hidden from the clearing until here, so none can be pressed before the
    // friendship is known.
    ShowFriendshipControls(res.FriendshipState);
}

void OthersProfilePanel::SetStatus(Status status)
{
    m_status = status;
    emit profileChanged();
}

// Leaves the signal to the caller, which may set other flags first. `isBlocked` keeps its last
// value, which has a meaning only while `blockFriendBtnShown` is set.
void OthersProfilePanel::ClearFriendshipControls()
{
    friendReqBtnShown = friendReqPendingShown = friendReqPendingForMeShown = false;
    removeFriendShown = blockFriendBtnShown = false;
}

void OthersProfilePanel::ShowFriendshipControls(int friendshipState)
{
    // Set in full before the one change that the view reads.
    ClearFriendshipControls();
    switch (friendshipState) {
    // The one state that offers to send a request.
    case -1:
        friendReqBtnShown = true;
        break;
    case int(nimbo::FriendshipState::WaitingForMe):
        friendReqPendingForMeShown = true;
        break;
    case int(nimbo::FriendshipState::WaitingForAnother):
        friendReqPendingShown = true;
        break;
    case int(nimbo::FriendshipState::Accepted):
        removeFriendShown = blockFriendBtnShown = true;
        isBlocked = false;
        break;
    // A blocked friend can be unblocked but not removed: `removeFriendShown` stays false.
    case int(nimbo::FriendshipState::Blocked):
        blockFriendBtnShown = true;
        isBlocked = true;
        break;
    // A state that is not listed shows no friendship button at all.
    default:
        break;
    }
    emit controlsChanged();
}

// Turns the switch's look only; the request is sent by BlockFriendClicked().
void OthersProfilePanel::Blocked()
{
    isBlocked = true;
    emit controlsChanged();
}

void OthersProfilePanel::UnBlocked()
{
    isBlocked = false;
    emit controlsChanged();
}

QString OthersProfilePanel::BlockBtnText() const
{
    // Fixed labels, in Persian in both languages.
    return isBlocked ? QStringLiteral("رفع بلاک") : QStringLiteral("بلاک");
}

void OthersProfilePanel::FriendReqClicked()
{
    // An unverified player is sent to register instead. The wish is not kept, so the button has to
    // be pressed again afterwards.
    if (NetworkManager::ActiveUser->IsVerified) {
        AddFriend();
        return;
    }
    Toast("Must_register");
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    UI_Manager::Instance->OpenWindow(WindowType::ProfileRegPhone);
    GameAnalyticsManager::DesignEvent("Click:AddFriend:Registration");
}

void OthersProfilePanel::AddFriend()
{
    Request(this, NetworkManager::SendAddFriend, friendId)
        .WithOverlay()
        .OnNull([] {
            Toast("Error");
            GameAnalyticsManager::DesignEvent("Click:AddFriend:Error");
        })
        .Then([this](const nimbo::AddFriendRes& res) { OnAddFriend(res); });
}

void OthersProfilePanel::OnAddFriend(const nimbo::AddFriendRes& res)
{
    // A success that names nobody cannot be listed, and so is no success.
    if (!res.Result || !res.Friend || !res.Friend->UserInfo) {
        Toast("Error");
        GameAnalyticsManager::DesignEvent("Click:AddFriend:Error");
        return;
    }
    FriendsManager::instance->AddToAllFriends(*res.Friend);
    Toast("Sent");
    // Put together here, so the friend gets the notification in the sender's language.
    const QString text = LocalizationManager::GetLocalizedValue("User") + " " + NetworkManager::ActiveUser->Nickname
                         + " " + LocalizationManager::GetLocalizedValue("Notif_FriendReq");
    PushNotifManager::instance->NewNotif(LocalizationManager::GetLocalizedValue("Notif_NewFriend"), text,
                                         res.Friend->UserInfo->FirebaseToken,
                                         {.place = PushNotifOnClickPlace::FriendRequests});
    // Only these two flags differ between the states before and after a request, so the result
    // equals that of ShowFriendshipControls() for WaitingForAnother, without loading the profile
    // again.
    friendReqBtnShown = false;
    friendReqPendingShown = true;
    emit controlsChanged();
    GameAnalyticsManager::DesignEvent("Click:AddFriend:RequestSent");
}

void OthersProfilePanel::RemoveFriendClicked()
{
    FriendsManager::instance->RemoveFriend(friendId);
    // Leaves the page at once, without waiting for the outcome of the removal.
    BackManager::instance->BackToHome();
}

void OthersProfilePanel::BlockFriendClicked()
{
    // The switch turns at once. The friends model handles the reply, and turns it back when the hub refuses.
    if (isBlocked) {
        FriendsManager::instance->UnBlockFriend(friendId);
        UnBlocked();
    } else {
        // The handler of a refusal flips whatever state it finds, so it relies on the switch
        // having been turned by the time the refusal comes.
        FriendsManager::instance->BlockFriend(friendId);
        Blocked();
    }
}

void OthersProfilePanel::PhotoViewClicked()
{
    photoViewShown = true;
    emit photoViewChanged();
}

void OthersProfilePanel::ClosePhotoView()
{
    photoViewShown = false;
    emit photoViewChanged();
}

QString OthersProfilePanel::Username() const
{
    return m_profile->UserInfo->Nickname;
}

// A url of nothing but spaces counts as no picture and becomes an empty string. Any other is
// returned as it came, untrimmed.
QString OthersProfilePanel::PhotoUrl() const
{
    const QString url = m_profile->UserInfo->ProfilePhotoUrl;
    return url.trimmed().isEmpty() ? QString() : url;
}

int OthersProfilePanel::AvatarId() const
{
    return m_profile->UserInfo->Avatar;
}

bool OthersProfilePanel::IsVip() const
{
    return m_profile->UserInfo->IsVip;
}

QString OthersProfilePanel::HeadlineText() const
{
    return UI_Manager::LocalisedString(m_profile->UserInfo->LocalisedHeadlineAchievementTitle);
}

// An id of 0 or below means that no headline is chosen.
bool OthersProfilePanel::HasHeadline() const
{
    return m_profile->UserInfo->HeadlineAchievementID > 0;
}

int OthersProfilePanel::Level() const
{
    return m_profile->CurrentLevel->Level;
}

int OthersProfilePanel::ClaimedXp() const
{
    return m_profile->CurrentLevel->ClaimedXp;
}

int OthersProfilePanel::MaxXp() const
{
    return m_profile->CurrentLevel->MaxXp;
}

// Turns a percentage into a fraction for the bar: 45 gives 0.45, and 130 is held at 1.0. Dividing
// by 100.0 and not 100 keeps it from being a whole-number division, which would give 0 for 45.
qreal OthersProfilePanel::XpFill() const
{
    return std::clamp(m_profile->CurrentLevel->Progress, 0, 100) / 100.0;
}

// Each entry is matched by position with a value from WriteRows(), so adding or moving one here
// needs the same change there.
QVariantList OthersProfilePanel::Stats()
{
    return {Stat("OthersProfile_GamesCount"_key, "sports_esports"),
            Stat("OthersProfile_WinRate"_key, "percent"),
            Stat("OthersProfile_LeagueWins"_key, "military_tech"),
            Stat("OthersProfile_Days"_key, "calendar_month"),
            Stat("OthersProfile_WinUnbeaten"_key, "local_fire_department"),
            Stat("OthersProfile_MarathonUnbeaten"_key, "directions_run")};
}

void OthersProfilePanel::RefreshAchList()
{
    m_achievements->Set(m_profile->Achievements);
    emit achievementsRefreshed();
}

// Needs a profile in `m_profile`. Runs for each reply and again for each change of language, since
// the values are stored as finished texts.
void OthersProfilePanel::WriteRows()
{
    // In the order of Stats().
    const nimbo::GetProfileRes& res = *m_profile;
    // The win rate is held between 0 and 100 before it becomes text, so 57 is written from "57%"
    // and 104 from "100%".
    m_statValues
        = {Texts::Number(res.TotalGamePlayCount), Texts::Digits(QString::number(std::clamp(res.WinRate, 0, 100)) + '%'),
           Texts::Number(res.LeagueWonCount),     Texts::Number(res.UserLifeTime),
           Texts::Number(res.GameUnbeatenRecord), Texts::Number(res.MarathonUnbeatenRecord)};
    m_games->Set(GameItemInProfile::ForActiveGames(NetworkManager::Configs->Configs->Games, m_profile->UserGamesLevel,
                                                   GameItemInProfile::Owner::Other));
}
