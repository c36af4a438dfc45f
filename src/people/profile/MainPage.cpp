// The main page of the own profile window: the player's card, VIP time, achievements, statistics and games.

#include "engine/Log.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Players.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "people/profile/achievements/AchItemInProfile.h"
#include "people/profile/others/GameItemInProfile.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/values/Emptiness.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <QtGlobal>

namespace {

constexpr int SecondsPerDay = 24 * 60 * 60;

// Read afresh at each call and read-only. Changes to the player go through ActiveUser.Edit(), as
// in OnGetProfile.
const nimbo::LongerUserInfo& Player()
{
    return *NetworkManager::ActiveUser;
}

// One statistics cell as the view reads it. The text key is passed on untranslated, while the
// value is already finished text.
QVariantMap Statistic(const char* key, const QString& glyph, const QString& value, const char* name)
{
    return {{"textKey", key}, {"glyph", glyph}, {"value", value}, {"name", name}};
}

} // namespace

void UI_RegisterLoginPanel::OnCreated()
{
    UI_WindowBase::OnCreated();
    m_achievements = new AchievementCells(*Create<SceneObject>(), false, this);
    m_statistics = MakeStatistics();
}

// Below one day the text gives hours and minutes, from one day on only whole days, rounded down.
// So 5025 seconds give 01:23, and 200000 seconds give 2 days. A negative time of less than a day
// reads as 00:00.
QString UI_RegisterLoginPanel::VipTimeText(int seconds)
{
    const int days = seconds / SecondsPerDay;
    if (days == 0) {
        const int withinDay = std::max(0, seconds) % SecondsPerDay;
        const QString time
            = QString("%1:%2").arg(withinDay / 3600, 2, 10, QChar('0')).arg(withinDay % 3600 / 60, 2, 10, QChar('0'));
        return Texts::Digits(time) + ' ' + Texts::Get("Hours_VIP");
    }
    return Texts::Counted(days, "Days_VIP"_key);
}

// Fills the card from the active user. The nickname and headline are plain assignments, and the
// view learns of them through the cardChanged that ShowLevel and ShowVip emit afterwards.
void UI_RegisterLoginPanel::ShowCard()
{
    m_nickname = Player().Nickname;
    ShowPicture(Player().Avatar, Player().ProfilePhotoUrl);
    m_headline = Player().LocalisedHeadlineAchievementTitle;
    ShowLevel(*Player().CurrentXpLevel);
    ShowVip();
}

void UI_RegisterLoginPanel::ShowLevel(const nimbo::XpLevelInfo& level)
{
    m_level = level.Level;
    m_claimedXp = level.ClaimedXp;
    m_maxXp = level.MaxXp;
    // Progress is a percentage and the bar takes a share from 0 to 1: 45 gives 0.45, and 130 is
    // held at 1.
    m_xpFill = qBound(0.0, level.Progress / 100.0, 1.0);
    emit cardChanged();
}

// A null or empty address is stored as an empty string, so readers of m_photoUrl have one form of
// "no photo" to test.
void UI_RegisterLoginPanel::ShowPicture(int avatarId, const QString& photoUrl)
{
    m_avatarId = avatarId;
    m_photoUrl = SharedUtils::IsNullOrEmpty(photoUrl) ? QString() : photoUrl;
    emit cardChanged();
}

// The bar shows the share of VIP time that is left: 10 days of 30 fill a third of it. When no time
// is left, only m_vipActive changes, and the fill and text keep their last values.
void UI_RegisterLoginPanel::ShowVip()
{
    const nimbo::ResourceInfo& wallet = *Player().Resource;
    const int left = wallet.VIPAccountDuration;
    m_vipActive = left > 0;
    if (m_vipActive) {
        const int total = wallet.VIPAccountTotalDuration;
        // Without a known total there is nothing to divide by, so an active VIP gets a full bar.
        m_vipFill = total > 0 ? qBound(0.0, double(left) / double(total), 1.0) : 1.0;
        m_vipTimeText = VipTimeText(left);
    }
    emit cardChanged();
}

void UI_RegisterLoginPanel::VipIsNotActiveClicked()
{
    if (!m_vipActive)
        UI_Manager::Instance->OpenWindow(WindowType::VipPopup);
}

// A method that the list does not name keeps its earlier status, and a null list leaves both as
// they were. The signal goes out in each case.
void UI_RegisterLoginPanel::ReadSignUpMethods()
{
    const auto& statuses = NetworkManager::Configs->Configs->RegistrationInfo.RegistraionTypeStatuses;
    if (statuses.IsNull()) {
        Log::Info("XXXXXXXX RegistrationInfo.RegistraionTypeStatuses NULL");
    } else {
        for (const auto& status : statuses) {
            if (status.RegistrationType == nimbo::RegistrationType::Google)
                registerWithGoogleStatus = status.IsActive;
            else if (status.RegistrationType == nimbo::RegistrationType::UsernamePassword)
                registerWithUserStatus = status.IsActive;
        }
    }
    emit offersChanged();
}

QString UI_RegisterLoginPanel::Headline() const
{
    return UI_Manager::LocalisedString(m_headline);
}

// An achievement ID of 0 stands for no headline.
bool UI_RegisterLoginPanel::HeadlineIsEarned() const
{
    return Player().HeadlineAchievementID != 0;
}

// Changes the headline shown on this page only. The active user's record is not written here, so a
// later ShowCard takes the headline from that record again.
void UI_RegisterLoginPanel::SetHeadline(const Record<nimbo::LocaliseString>& title)
{
    m_headline = title;
    emit cardChanged();
}

void UI_RegisterLoginPanel::GetProfile()
{
    Request(this, NetworkManager::GetProfile, Player().ID).WithOverlay().Then([this](const nimbo::GetProfileRes& res) {
        OnGetProfile(res);
    });
}

// Takes a profile reply in two stages: the values are first stored in the window and the active
// user, then the views are refreshed. The order matters, because RefreshAchList reads the
// achievements from the active user and not from the reply.
void UI_RegisterLoginPanel::OnGetProfile(const Record<nimbo::GetProfileRes>& res)
{
    if (!res)
        return;
    if (!res->ZurAvatars.IsNull())
        zurAvatars = res->ZurAvatars;
    // Comes from the configuration, unlike the edit and upload limits below, which come with the
    // reply.
    m_galleryShown = NetworkManager::Configs->Configs->Profile->ProfilePhoto->Enabled;
    remainProfileEditCount = res->RemainProfileEditCount;
    canUploadProfilePhoto = res->CanUploadProfilePhoto;
    uploadProfilePhotoError = res->UploadProfilePhotoError;

    ShowLevel(*res->CurrentLevel);
    nimbo::LongerUserInfo& player = NetworkManager::ActiveUser.Edit();
    // A reply without the card or the list leaves what is known of them.
    if (res->UserInfo) {
        m_headline = res->UserInfo->LocalisedHeadlineAchievementTitle;
        player.HeadlineAchievementID = res->UserInfo->HeadlineAchievementID;
        player.LocalisedHeadlineAchievementTitle = res->UserInfo->LocalisedHeadlineAchievementTitle;
    }
    if (!res->Achievements.IsNull())
        player.Achievements = res->Achievements;
    if (!SharedUtils::IsNullOrEmpty(res->UserInfo->ProfilePhotoUrl)) {
        player.ProfilePhotoUrl = res->UserInfo->ProfilePhotoUrl;
        ShowPicture(player.Avatar, player.ProfilePhotoUrl);
    }
    emit cardChanged();

    UI_Manager::Instance->headerPanel->RefreshAll();
    RefreshAchList();
    RefreshGamesStats(res);
    // A reply without a cost gives a default-made record instead of a null one, so that readers
    // find a record there.
    changeNicknameCost = res->ChangeNicknameCost ? res->ChangeNicknameCost : Record<nimbo::CostInfo>(nimbo::CostInfo{});
    emit editChanged();
}

// Builds all the cells from the last stored reply. The win rate is held between 0 and 100 before
// the percent sign is added, so 104 reads as 100%.
QVariantList UI_RegisterLoginPanel::MakeStatistics() const
{
    const nimbo::GetProfileRes& res = *getProfileRes;
    const auto number = [](int value) { return Texts::Number(value); };
    return {
        Statistic("Profile_GamesCount", "sports_esports", number(res.TotalGamePlayCount), "gamesCountText"),
        Statistic("Profile_WinRate", "percent", Texts::Digits(QString::number(std::clamp(res.WinRate, 0, 100)) + '%'),
                  "winRateText"),
        Statistic("Profile_LeagueWins", "emoji_events", number(res.LeagueWonCount), "leagueWinText"),
        Statistic("Profile_Days", "calendar_month", number(res.UserLifeTime), "daysText"),
        Statistic("Profile_WinUnbeaten", "local_fire_department", number(res.GameUnbeatenRecord), "winUnbeatenText"),
        Statistic("Profile_MarathonUnbeaten", "directions_run", number(res.MarathonUnbeatenRecord),
                  "marathonUnbeatenText"),
    };
}

void UI_RegisterLoginPanel::ShowStatistics()
{
    QVariantList statistics = MakeStatistics();
    // The lists are compared by value, so a reply with the same figures in the same language emits
    // nothing.
    if (statistics == m_statistics)
        return;
    m_statistics = std::move(statistics);
    emit statisticsChanged();
}

void UI_RegisterLoginPanel::RefreshAchList()
{
    m_achievements->Set(Player().Achievements);
    emit achievementsRefreshed();
}

void UI_RegisterLoginPanel::RefreshGamesStats(const Record<nimbo::GetProfileRes>& res)
{
    // Stored before ShowStatistics is called below, since MakeStatistics reads its figures from
    // here.
    getProfileRes = res;
    m_games->Set(GameItemInProfile::ForActiveGames(NetworkManager::Configs->Configs->Games, res->UserGamesLevel,
                                                   GameItemInProfile::Owner::Self));
    emit gamesChanged();
    ShowStatistics();
}

// Texts already made in the old language have to be made again. Setting the games anew is not
// enough, because ProfileGames skips lines whose data is unchanged, hence the Redraw below.
void UI_RegisterLoginPanel::OnLangChanged()
{
    RefreshAchList();
    if (getProfileRes)
        RefreshGamesStats(getProfileRes);
    else
        ShowStatistics();
    // The lines write their texts as the view reads them.
    m_games->Redraw();
    // This text was translated when it was made, so it is rebuilt from the time left.
    m_vipTimeText = VipTimeText(Player().Resource->VIPAccountDuration);
    emit cardChanged();
}
