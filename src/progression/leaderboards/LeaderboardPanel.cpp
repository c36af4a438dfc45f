#include "progression/leaderboards/LeaderboardPanel.h"

#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/PicturePaths.h"
#include "people/account/registration/RegistrationEvents.h"
#include "progression/leaderboards/LeaderboardItemsPanel.h"
#include "progression/leaderboards/LeagueLeaderboardItemsPanel.h"
#include "progression/leaderboards/MarathonLeaderboardItemsPanel.h"
#include "shell/UI_Manager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

// The phone page of the own profile window.
constexpr int RegisterPhonePage = 1;

// A hint is written on one line.
QString OneLine(QString hint)
{
    return hint.remove('\t').remove('\n').remove('\r');
}

} // namespace

LeaderboardPanel::LeaderboardPanel()
    : UI_WindowBase(WindowType::Leaderboard, Layer::Pages)
    , dailyButton{.panel = Create<LeaderboardItemsPanel>(), .tab = LeaderboardToggleHelper::LeaderboardPanelTabs::Daily}
    , weeklyButton{.panel = Create<LeaderboardItemsPanel>(),
                   .tab = LeaderboardToggleHelper::LeaderboardPanelTabs::Weekly}
    , leaguePanel(Create<LeagueLeaderboardItemsPanel>())
    , marathonPanel(Create<MarathonLeaderboardItemsPanel>())
{
}

void LeaderboardPanel::OnCreated()
{
    people::accountRegistered.Subscribe(this, [this] { SetRegisterButton(); });
}

void LeaderboardPanel::ShowWindow(const WindowArgs& args)
{
    game = args.Get<Record<nimbo::GameConfigs::GameConfig>>(0);
    currentRoomType = args.Get<int>(1);
    gameTitle = UI_Manager::LocalisedString(game->LocalisedName);
    gameImage = nimbo::PicturePath(game->NameEn, game->NewBannerURL);
    if (args.Get<bool>(3))
        ShowMarathon(args.Get<Record<nimbo::MarathonInfo>>(4), args.Get<bool>(5));
    else if (args.Get<bool>(2))
        ShowLeague(args.Get<Record<nimbo::LeagueInfo>>(4), args.Get<bool>(5));
    else
        ShowPlain();
    emit changed();
    UI_WindowBase::ShowWindow(args);
}

void LeaderboardPanel::ShowMarathon(const Record<nimbo::MarathonInfo>& marathon, bool finished)
{
    m_mode = Mode::Marathon;
    gameTitle = Texts::Get("Marathon");
    m_commentText = OneLine(UI_Manager::LocalisedString(marathon->LocalisedHint));
    leaguePanel->SetActive(false);
    SwitchTogglesOff();
    marathonPanel->SetActive(true);
    marathonPanel->RefreshLB(marathon, this, finished);
}

void LeaderboardPanel::ShowLeague(const Record<nimbo::LeagueInfo>& league, bool finished)
{
    m_mode = Mode::League;
    isCashLeague = league->HasCashPrize;
    gameTitle = Texts::Get("League");
    roomTypeTitle = Texts::Get("LeaderboardTab");
    m_leagueTopBanner = isCashLeague ? nimbo::PicturePath(NetworkManager::Configs->Configs->AssetManager->EventsFolder,
                                                          league->LeaderboardTopBanner)
                                     : QString();
    m_commentText = OneLine(UI_Manager::LocalisedString(league->LocalisedHint));
    SwitchTogglesOff();
    marathonPanel->SetActive(false);
    leaguePanel->SetActive(true);
    leaguePanel->RefreshLeagueLB(league, this, finished, league->GameID);
}

void LeaderboardPanel::ShowPlain()
{
    m_mode = Mode::Plain;
    isCashLeague = false;
    leaguePanel->SetActive(false);
    marathonPanel->SetActive(false);
    if (currentRoomType >= 1 && currentRoomType <= 3)
        roomTypeTitle = Texts::Get("LeaderboardTab");

    // The first room type stands for the whole game, and has no tab beside the others.
    const auto& types = game->RoomTypes;
    if (types.size() > 1 && currentRoomType == types.At(0)->ID)
        currentRoomType = types.At(1)->ID;
    SetBoards();
    m_justFriendly = !game->HasQuickMatch();

    // A tab for each room type after the first that exists, the second and the third.
    m_roomTabs.clear();
    m_selectedRoomTab = 0;
    for (int index = 1; index <= 2 && index < std::ssize(types); ++index) {
        m_roomTabs << UI_Manager::LocalisedString(types.At(index)->LocalisedName);
        if (types.At(index)->ID == currentRoomType)
            m_selectedRoomTab = index;
    }

    // The weekly board first.
    DailyToggleChanged(false);
    WeeklyToggleChanged(true);
}

void LeaderboardPanel::SetBoards()
{
    dailyButton.panel->Set(this, game, currentRoomType, nimbo::LeaderboardType::Daily);
    weeklyButton.panel->Set(this, game, currentRoomType, nimbo::LeaderboardType::Weekly);
}

void LeaderboardPanel::SwitchTogglesOff()
{
    ToggleValueChangerd(dailyButton, false);
    ToggleValueChangerd(weeklyButton, false);
}

void LeaderboardPanel::RoomTabClicked(int index)
{
    // Only the room types that exist have a tab.
    if (m_mode != Mode::Plain || index < 1 || index > 2 || index >= std::ssize(game->RoomTypes))
        return;
    m_selectedRoomTab = index;
    currentRoomType = game->RoomTypes.At(index)->ID;
    SetBoards();
    if (dailyButton.panel->IsActiveInHierarchy())
        dailyButton.panel->RefreshList();
    else if (weeklyButton.panel->IsActiveInHierarchy())
        weeklyButton.panel->RefreshList();
    emit changed();
}

void LeaderboardPanel::ToggleValueChangerd(LeaderboardToggleHelper& helper, bool isOn)
{
    helper.isOn = isOn;
    // A board shown already is shown anew, for the room type that may have changed.
    if (isOn && helper.panel->IsActiveInHierarchy())
        helper.panel->RefreshList();
    else
        helper.panel->SetActive(isOn);
    emit changed();
}

void LeaderboardPanel::SetRegisterButton()
{
    m_registerShown = !NetworkManager::ActiveUser->IsVerified;
    emit changed();
}

void LeaderboardPanel::RegisterClicked()
{
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin, {RegisterPhonePage});
}

void LeaderboardPanel::SetOwnRank(const QString& rank, const QString& score)
{
    yourRankNumber = rank;
    yourScoreNumber = score;
    emit changed();
}

void LeaderboardPanel::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    // The event cards show the ranks that the boards may have changed.
    if (UI_GamePanel::instance)
        UI_GamePanel::instance->RefreshPlayerLeagueInfos();
}
