/*
 * Opens on one game, hands its record to the cards and both leaderboards, and turns a tapped card
 * into a started match. A tap is gathered into a Choice, which passes through the download check
 * and then the entrance fee before it reaches Start, so the steps may finish well after the tap.
 * gameConfig is replaced at each opening, and gameChanged tells the view to read again all that
 * derives from it.
 */
#include "lobby/modes/UI_ModeSelectionPanel.h"

#include "lobby/game/GameController.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "lobby/tutorial/FirstGame.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/PicturePaths.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

namespace {

constexpr int LeaderboardRoomTypeId = 0;

} // namespace

UI_ModeSelectionPanel::UI_ModeSelectionPanel()
    : UI_WindowBase(WindowType::ModeSelection, Layer::Pages)
    , lbPanel(Create<LBPanel>())
{
    // The game's name is localised each time that it is read, so a language switch only has to
    // announce a change.
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &UI_ModeSelectionPanel::gameChanged);
}

void UI_ModeSelectionPanel::ShowWindow(const WindowArgs& args)
{
    m_onlinePlayers = args.Get<int>(0);
    gameConfig = args.Get<Record<nimbo::GameConfigs::GameConfig>>(1);
    matchMakingSource = args.Get<nimbo::MatchMakingSource>(2);
    sourceID = args.Get<int>(3);

    // The window is used again from one opening to the next, so it goes back to the tables instead
    // of staying on the tab last left open.
    OnTablesTabClicked();
    lbPanel->Set(gameConfig, LeaderboardRoomTypeId);
    // Cards are added but not removed here. If an earlier game needed four and this one has two
    // room types, the first two are filled anew and the others stay in the list, where Cards()
    // cuts them off.
    for (int index = 0; const auto& roomType : gameConfig->RoomTypes) {
        if (index == modesCard.size())
            modesCard.append(new GameModeCard(this));
        modesCard[index++]->Init(roomType);
    }
    // Has to come after the loop, as the view reads Cards() on this signal and would otherwise get
    // too few cards, or cards still filled for the last game.
    emit gameChanged();
    m_topThree->Load(gameConfig);
    UI_WindowBase::ShowWindow(args);
}

// Frees the first card alone, and does nothing before a game has been shown, as there are no cards
// yet.
void UI_ModeSelectionPanel::MakeFreeForTutorial()
{
    if (shell::tutorial->IsInTutorial() && !modesCard.isEmpty())
        modesCard.first()->MakeFreeForTutorial();
}

void UI_ModeSelectionPanel::CloseClicked()
{
    TutorialManager::instance->AllGameAvailableStep2();
    Back();
}

void UI_ModeSelectionPanel::FriendsClicked()
{
    CloseClicked();
    // During the tutorial the tap still closes this window, but opens no tab.
    if (!shell::tutorial->IsInTutorial())
        UI_Manager::Instance->OnFriendsTabBtnClicked();
}

void UI_ModeSelectionPanel::ShopClicked()
{
    CloseClicked();
    if (!shell::tutorial->IsInTutorial())
        UI_Manager::Instance->OnShopTabBtnClicked();
}

void UI_ModeSelectionPanel::CosmeticsClicked()
{
    if (OffersCosmetics())
        UI_Manager::Instance->OpenWindow(WindowType::GameCosmetics, {gameConfig});
}

void UI_ModeSelectionPanel::SelectTeam(bool team)
{
    teamSelected = team;
    emit teamChanged();
}

void UI_ModeSelectionPanel::CardClicked(GameModeCard* card)
{
    if (card->IsLocked())
        return;
    if (FirstGame::IsInTutorial(nimbo::TutorialTypeItem::AllGameAvailable)) {
        TutorialManager::instance->StartMatchmaking();
        GameAnalyticsManager::TutorialStep("Game");
    }

    // The game is looked up again by its ID, and the record from the opening serves only when the
    // lookup gives nothing. The team choice outlives a change of game, so it counts only if the
    // present game offers teams.
    const auto current = GameController::GetGameDataByGameId(gameConfig->ID);
    const Choice choice{.game = current ? current : gameConfig,
                        .roomType = card->RoomType(),
                        .source = matchMakingSource,
                        .sourceID = sourceID,
                        .isTeamGame = teamSelected && OffersTeams()};
    // Holds its own copy of the choice, because the window's fields may belong to another game by
    // the time that a preload ends. It runs here if no preload is needed, and otherwise from the
    // manager, which drops it if this window has gone.
    const auto goOn = [this, choice] { CheckFeeAndStart(choice); };
    if (GamesDownloadManager::instance->IsGameDownloaded(choice.game, choice.roomType, this, goOn))
        goOn();
}

// Takes a copy, since the tutorial's match changes the source ID to 0. That match also skips the
// fee check, while any other starts only from the check's callback.
void UI_ModeSelectionPanel::CheckFeeAndStart(Choice choice)
{
    if (FirstGame::IsInTutorial(nimbo::TutorialTypeItem::AllGameAvailable)) {
        choice.sourceID = 0;
        Start(choice);
    } else {
        GameController::StartGameByCheckingEntranceFee(choice.roomType->Normal->EnteranceFee,
                                                       [this, choice] { Start(choice); });
    }
}

void UI_ModeSelectionPanel::Start(const Choice& choice)
{
    Close();
    UI_GamePanel::instance->StartNewGame(choice.game, choice.roomType, false, choice.source, choice.sourceID,
                                         choice.isTeamGame);
}

QString UI_ModeSelectionPanel::GameName() const
{
    return UI_Manager::LocalisedString(gameConfig->LocalisedName);
}

QString UI_ModeSelectionPanel::GameBanner() const
{
    return nimbo::PicturePath(gameConfig->NameEn, gameConfig->ImageURL);
}

// Depends on the user and not on the game, yet it is announced by gameChanged, so the view picks
// up a new value at the next opening.
bool UI_ModeSelectionPanel::OffersShop()
{
    return NetworkManager::ActiveUser->IsShopVisible;
}
