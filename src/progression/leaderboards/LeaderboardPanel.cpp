/*
 * Shows one of three things in the same window: a game's daily and weekly boards, a league or a
 * marathon. ShowWindow reads the arguments and picks the mode, and the method for that mode
 * switches the other boards off before it fills its own. The daily and weekly boards call back
 * with the player's rank and the state of the register button. The titles and numbers are worked
 * out from the mode and the stored values whenever they are read, so a change to those values has
 * to be followed by the changed signal.
 */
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

#include <QRegularExpression>

namespace {

// The phone page of the own profile window.
constexpr int RegisterPhonePage = 1;
// The second and the third room type.
constexpr int RoomTabCount = 2;
// The own rank of a player with no score on the board, in either language.
const QString NotWonYetText = QStringLiteral("هنوز برنده\n نشده اید");

// A hint is written on one line. Where it broke a line, one blank keeps the words on either side apart.
QString OneLine(const QString& hint)
{
    // Takes the blanks around a break along with it, and several breaks in a row as one: "Win
    // \n\n  now" becomes "Win now". Double blanks with no break beside them stay.
    static const QRegularExpression breaks(" *[\t\r\n][\t\r\n ]*");
    // Works on a copy, because replace changes the string in place. The trim removes the blank
    // left by a break at either end.
    return QString(hint).replace(breaks, " ").trimmed();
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
    // The texts are looked up when read, so the signal alone is enough to have them read again in
    // the new language.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit changed(); });
}

void LeaderboardPanel::ShowWindow(const WindowArgs& args)
{
    // The arguments go by position: the game, the room type, the league flag, the marathon flag,
    // the event's record and whether it has finished. The type of the record depends on the flags,
    // so it is read only inside the matching branch. A plain board needs just the first four.
    game = args.Get<Record<nimbo::GameConfigs::GameConfig>>(0);
    currentRoomType = args.Get<int>(1);
    // Reset before a board is switched on, since a board with a stored reply can report the rank
    // at once, and a later reset would wipe it out.
    m_ownRank = OwnRank::Hidden;
    yourScoreNumber = 0;
    gameImage = nimbo::PicturePath(game->NameEn, game->NewBannerURL);
    // Tested first, so the marathon wins if both flags are set.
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
    isCashLeague = false;
    m_hint = marathon->LocalisedHint;
    leaguePanel->SetActive(false);
    SwitchTogglesOff();
    marathonPanel->SetActive(true);
    marathonPanel->RefreshLB(marathon, this, finished);
}

void LeaderboardPanel::ShowLeague(const Record<nimbo::LeagueInfo>& league, bool finished)
{
    m_mode = Mode::League;
    isCashLeague = league->HasCashPrize;
    m_roomTypeTitled = true;
    // Emptied for a league without a cash prize, or the banner of the last cash league would stay.
    m_leagueTopBanner = isCashLeague ? nimbo::PicturePath(NetworkManager::Configs->Configs->AssetManager->EventsFolder,
                                                          league->LeaderboardTopBanner)
                                     : QString();
    m_hint = league->LocalisedHint;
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
    // Another room type leaves the title as the last showing left it.
    if (currentRoomType >= 1 && currentRoomType <= 3)
        m_roomTypeTitled = true;

    // The first room type stands for the whole game, and has no tab beside the others.
    const auto& types = game->RoomTypes;
    // With room types 10, 11 and 12, a window opened for 10 shows 11 and selects its tab. A game
    // with a single room type keeps it, as there is no second one to move to.
    if (types.size() > 1 && currentRoomType == types.At(0)->ID)
        currentRoomType = types.At(1)->ID;
    // Comes after the room type is settled, because the boards note it here, and before the
    // toggles, because switching a board on may load it.
    SetBoards();
    m_justFriendly = !game->HasQuickMatch();

    // 0 means that no tab is selected, as for a game with one room type. With types 10, 11 and 12,
    // type 12 selects tab 2.
    m_selectedRoomTab = 0;
    for (int index = 1; index <= RoomTabCount && index < std::ssize(types); ++index) {
        if (types.At(index)->ID == currentRoomType)
            m_selectedRoomTab = index;
    }

    // The weekly board first.
    DailyToggleChanged(false);
    // The daily board has been switched off by now, so the two are not on together.
    WeeklyToggleChanged(true);
    weeklyButton.panel->FillFromStore();
}

// Only notes the new choice in both boards and loads nothing. A board already on show needs a
// RefreshList afterwards.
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
    if (m_mode != Mode::Plain || index < 1 || index > RoomTabCount || index >= std::ssize(game->RoomTypes))
        return;
    m_selectedRoomTab = index;
    currentRoomType = game->RoomTypes.At(index)->ID;
    SetBoards();
    // Only the board on show is loaded now. The other has noted the new room type and loads it
    // when its own tab is switched on.
    if (dailyButton.panel->IsActiveInHierarchy())
        dailyButton.panel->RefreshList();
    else if (weeklyButton.panel->IsActiveInHierarchy())
        weeklyButton.panel->RefreshList();
    emit changed();
}

void LeaderboardPanel::ToggleValueChangerd(LeaderboardToggleHelper& helper, bool isOn)
{
    // The helper's own flag is set in either case, so the tab and its board stay in step.
    helper.isOn = isOn;
    // A board shown already is shown anew, for the room type that may have changed.
    if (isOn && helper.panel->IsActiveInHierarchy())
        helper.panel->RefreshList();
    else
        helper.panel->SetActive(isOn);
    emit changed();
}

// Read from the player's record each time, when a board is set and when an account is registered,
// so the button goes once the record says the player is verified.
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

// Without a rank the score is still taken: no rank and a score of 40 leave the rank text empty and
// the score at 40.
void LeaderboardPanel::SetOwnRank(std::optional<int> rank, int score)
{
    m_ownRank = rank ? OwnRank::Shown : OwnRank::Hidden;
    // The 0 is a mere filler, since a hidden rank gives an empty text instead of a number.
    yourRankNumber = rank.value_or(0);
    yourScoreNumber = score;
    emit changed();
}

// The rank is replaced by a sentence and the score set to 0, so the -1 that leads here from the
// daily and weekly boards is not shown.
void LeaderboardPanel::SetNotWonYet()
{
    m_ownRank = OwnRank::NotWonYet;
    yourScoreNumber = 0;
    emit changed();
}

QString LeaderboardPanel::YourRankNumber() const
{
    switch (m_ownRank) {
    case OwnRank::Hidden:
        break;
    case OwnRank::Shown:
        return Texts::Number(yourRankNumber);
    case OwnRank::NotWonYet:
        return NotWonYetText;
    }
    // Reached when the rank is hidden, which gives an empty text.
    return {};
}

QString LeaderboardPanel::YourScoreNumber() const
{
    return Texts::Number(yourScoreNumber);
}

QString LeaderboardPanel::GameTitle() const
{
    switch (m_mode) {
    case Mode::Plain:
        break;
    case Mode::League:
        return Texts::Get("League");
    case Mode::Marathon:
        return Texts::Get("Marathon");
    }
    // Only a plain board is titled with the game's own name; the other two modes have returned a
    // fixed title by now.
    return UI_Manager::LocalisedString(game->LocalisedName);
}

QString LeaderboardPanel::RoomTypeTitle() const
{
    return m_roomTypeTitled ? Texts::Get("LeaderboardTab") : QString();
}

QString LeaderboardPanel::CommentText() const
{
    return OneLine(UI_Manager::LocalisedString(m_hint));
}

QStringList LeaderboardPanel::RoomTabs() const
{
    // A tab for each room type after the first that exists, the second and the third.
    QStringList tabs;
    // The list counts from 0 but the tabs from 1: its first entry is room type 1, the number by
    // which RoomTabClicked and m_selectedRoomTab know it. Four room types still give two tabs.
    for (int index = 1; index <= RoomTabCount && index < std::ssize(game->RoomTypes); ++index)
        tabs << UI_Manager::LocalisedString(game->RoomTypes.At(index)->LocalisedName);
    return tabs;
}

QString LeaderboardPanel::SingleRoomName() const
{
    // With exactly one room type RoomTabs is empty, and this name stands in its place. With two or
    // more it is empty and the tabs carry the names.
    return game->RoomTypes.size() == 1 ? UI_Manager::LocalisedString(game->FirstRoomType()->LocalisedName) : QString();
}

void LeaderboardPanel::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    // The event cards show the ranks that the boards may have changed.
    if (UI_GamePanel::instance)
        UI_GamePanel::instance->RefreshPlayerLeagueInfos();
}
