/*
 * Passes a native game's calls on to the in-game screen, to notices and to the app's managers. The
 * in-game screen is one shared instance, so the reports on a match check IsDestroyed first, and a
 * late one from a game that has ended cannot act on the next. The static calls need no bridge
 * object and go straight to the shared instances.
 */
#include "lobby/native/GamesCommonBridge.h"

#include "lobby/game/UI_InGamePanel.h"
#include "lobby/native/CannotGetBackToGamePanel.h"
#include "lobby/native/NoProfilePanel.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/sound/GameSettingsManager.h"

void GamesCommonBridge::SendGameReallyStarted()
{
    if (!IsDestroyed())
        UI_InGamePanel::Instance->GameReallyStarted(nimbo::Platforms::Native);
}

void GamesCommonBridge::GameFinished(int prize)
{
    if (!IsDestroyed())
        UI_InGamePanel::Instance->GameFinished(prize);
}

void GamesCommonBridge::EndGameWithBot(int result, int botId)
{
    if (!IsDestroyed())
        UI_InGamePanel::Instance->EndGameWithBot(result, botId);
}

void GamesCommonBridge::CloseGame(GameCloseReason reason, int score)
{
    if (!IsDestroyed())
        UI_InGamePanel::Instance->GameClosed(reason, score);
}

void GamesCommonBridge::ShowPlayerProfile(int playerId)
{
    // BotId is the one ID that is taken for a bot, and any other goes to the profile window as a
    // real player.
    if (playerId == UI_Manager::BotId)
        Create<NoProfilePanel>();
    else
        UI_Manager::Instance->AvatarClickedInGame(playerId);
}

void GamesCommonBridge::CreateCannotGetBackToGamePanel()
{
    // Made under the bridge, so that it cannot outlive the bridge to which it keeps a reference.
    Create<CannotGetBackToGamePanel>(*this);
}

void GamesCommonBridge::SendPlayerCountGaEvent(const QString& gameName, int roomTypeIndex, const QString& vsHumanOrBot,
                                               int countOfPlayers)
{
    // For a game "Chess", index 2, "Bot" and 4 players the event is
    // "GameBehavior:Chess:2:Bot:PlayerCount" with the value 4. The three texts go in with a single
    // arg call, so a percent sign and digit within a name is not taken for a placeholder.
    GameAnalyticsManager::DesignEvent(
        QString("GameBehavior:%1:%2:%3:PlayerCount").arg(gameName, QString::number(roomTypeIndex), vsHumanOrBot),
        countOfPlayers);
}

void GamesCommonBridge::GameAnalyticsDesignEvent(const QString& event, std::optional<double> value)
{
    GameAnalyticsManager::DesignEvent(event, value);
}

void GamesCommonBridge::SwitchMusic()
{
    GameSettingsManager::Instance->SwitchMusic();
}

void GamesCommonBridge::SwitchSfx()
{
    GameSettingsManager::Instance->SwitchSfx();
}

bool GamesCommonBridge::GetMusic()
{
    return GameSettingsManager::Instance->GetMusic();
}

bool GamesCommonBridge::GetSfx()
{
    return GameSettingsManager::Instance->GetSfx();
}

GameIsVsBotOrHuman GamesCommonBridge::IsGameVsBotOrHuman()
{
    return UI_InGamePanel::Instance->GetIsGameVsBotOrHuman();
}
