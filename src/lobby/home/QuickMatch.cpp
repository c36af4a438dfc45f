/*
 * Takes the player from a click on a game tile to a running game. OnAvailableGameClicked chooses
 * between the tutorial, the mode selection and the friends tab; StartNewGame stores the chosen
 * game and room type in the lobby, and QuickMatch reads them from there. A normal game asks the
 * server for a room and starts in OnFindMatch, while the tutorial game starts without a request.
 * Both paths end in GameController::RunNewGame.
 */
#include "lobby/home/QuickMatch.h"

#include "codec/Enum.h"
#include "engine/Log.h"
#include "lobby/game/GameController.h"
#include "lobby/home/GameTiles.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "lobby/tutorial/FirstGame.h"
#include "lobby/tutorial/TutorialManager.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

// Stands in the tutorial for the remaining time that a normal game gets from the server's reply.
constexpr int TutorialWaitSeconds = 20;

} // namespace

void UI_GamePanel::OnAvailableGameClicked(const Record<GameConfig>& gameData,
                                          nimbo::MatchMakingSource matchMakingSource, int sourceID)
{
    // Comes before the HasQuickMatch test, so in the default tutorial any clicked game starts
    // directly, in its first room type and without the mode selection.
    if (FirstGame::IsInTutorial(nimbo::TutorialTypeItem::Default)) {
        Log::Info("TUTOR GAME");
        // Captures the game by value because the download manager is handed this function too and
        // may need it after the click has been handled. It is called here only if the game is
        // already downloaded.
        const auto start = [this, gameData] {
            TutorialManager::instance->GameItemClicked();
            StartNewGame(gameData, gameData->FirstRoomType(), true, nimbo::MatchMakingSource::Tutorial, 0, false);
        };
        if (GamesDownloadManager::instance->IsGameDownloaded(gameData, gameData->FirstRoomType(), this, start))
            start();
    } else if (gameData->HasQuickMatch()) {
        if (FirstGame::IsInTutorial(nimbo::TutorialTypeItem::AllGameAvailable)) {
            TutorialManager::instance->AllGameAvailableStep3();
            GameAnalyticsManager::TutorialStep("GameSelect:" + gameData->NameEn);
            // Replaces the caller's source, so that the match which the mode selection goes on to
            // start counts as part of the tutorial. The sourceID stays the caller's.
            matchMakingSource = nimbo::MatchMakingSource::Tutorial;
        }
        const int online = m_games->GetOnlinePlayersValue(gameData->ID);
        UI_Manager::Instance->OpenWindow(WindowType::ModeSelection, {online, gameData, matchMakingSource, sourceID});
    } else {
        UI_Manager::Instance->OpenFriendsTab();
    }
    SoundManager::PlayClickSfx();
}

void UI_GamePanel::StartNewGame(const Record<GameConfig>& gameData, const Record<RoomType>& roomType,
                                bool isDefTutorial, nimbo::MatchMakingSource matchMakingSource, int sourceID,
                                bool isTeamGame)
{
    // Both have to be set before QuickMatch is used, as its methods take no game or room type and
    // read these instead. In the default tutorial the source, its id and the team flag play no
    // part.
    currentGameConfig = gameData;
    currentRoomType = roomType;
    if (isDefTutorial)
        QuickMatch(*this).StartTutorialGame();
    else
        QuickMatch(*this).FindMatch(matchMakingSource, sourceID, isTeamGame);
}

void QuickMatch::FindMatch(nimbo::MatchMakingSource matchMakingSource, int sourceID, bool isTeamGame) const
{
    const auto game = m_lobby.currentGameConfig;
    // Binds a copy of this object, since the QuickMatch made in StartNewGame is a temporary that
    // is gone when its statement ends.
    Request(&m_lobby, NetworkManager::FindMatch, game->ID, m_lobby.currentRoomType->ID, matchMakingSource, sourceID,
            isTeamGame)
        .WithOverlay()
        .Then(std::bind_front(&QuickMatch::OnFindMatch, *this));

    // Stands outside the reply handler, so these steps are recorded whatever the server answers.
    if (FirstGame::IsInTutorial(nimbo::TutorialTypeItem::AllGameAvailable)) {
        GameAnalyticsManager::TutorialStep("GameStart:" + game->NameEn);
        GameAnalyticsManager::TutorialStep("GameLoads");
    }
}

void QuickMatch::OnFindMatch(const nimbo::FindMatchRes& res) const
{
    Log::Info(QString("OnMatchFindResult: %1 %2").arg(res.RoomID).arg(wire::EnumName(res.Error)));
    // Of the errors, only a lack of tickets gets a message from here. Every error, this one
    // included, then returns before the selected game's info is touched, and no game is run.
    if (res.Error == nimbo::AddToRoomError::NotEnoughTicket)
        SnackbarManager::instance->NewSnackbar(Texts::Get("Cannot_Enter_Game"));
    if (res.Error != nimbo::AddToRoomError::Ok)
        return;

    // Read from the lobby when the reply arrives, not remembered from the request. The request's
    // overlay covers the time in between.
    const auto game = m_lobby.currentGameConfig;
    const auto roomType = m_lobby.currentRoomType;
    // Has to precede RunNewGame, which is handed the lobby's currentRoomInfo for this room.
    m_lobby.SetSelectedGameInfo(game, roomType, res.RoomID, res.GameID, res.Capacity, roomType->ID, res.Players);
    GameAnalyticsManager::DesignEvent("GameRequested:Normal:" + game->NameEn + ':'
                                      + QString::number(GameController::GetRoomTypeIndex(game->ID, roomType->ID)));
    GameController::RunNewGame({.gameConfig = game,
                                .roomInfo = m_lobby.currentRoomInfo,
                                .playersInMatchmaking = res.Players,
                                .MatchmakingRemainTime = res.MatchmakingRemainTime});
}

void QuickMatch::StartTutorialGame() const
{
    const auto game = m_lobby.currentGameConfig;
    const auto roomType = m_lobby.currentRoomType;
    // Fixed ids and capacity take the place of a server's reply, and the player list is empty. The
    // opponent made below goes only to the matchmaking list.
    m_lobby.SetSelectedGameInfo(game, roomType, FirstGame::RoomId, FirstGame::GameId, FirstGame::Capacity, roomType->ID,
                                {});

    Record<nimbo::ShortUserInfo> opponent;
    opponent.Edit().Nickname = "Pimora";
    GameController::RunNewGame({.gameConfig = game,
                                .roomInfo = m_lobby.currentRoomInfo,
                                .disableGameView = false,
                                .playersInMatchmaking = {opponent},
                                .MatchmakingRemainTime = TutorialWaitSeconds});
    // Played here because this path doesn't go through a server match; OnFindMatch plays no sound
    // itself.
    SoundManager::PlayFindMatchSfx();
}
