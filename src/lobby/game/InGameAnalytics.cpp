/*
 * Builds colon-joined event names for one game and hands them to the analytics manager, some with
 * a number beside the name. The constructor works out the game's name, mode and room type index
 * once, and the methods put these into the names, so the events of one game can be matched up.
 * Tutorial steps go past Send to calls of their own.
 */
#include "lobby/game/InGameAnalytics.h"

#include "codec/Enum.h"
#include "lobby/game/GameController.h"
#include "messages/hub/GameSession.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"

namespace {

void Send(const QStringList& parts, std::optional<double> value = {})
{
    // A part may hold a colon itself and then adds a level: "Performance:FPS", a name and "20"
    // make four levels.
    GameAnalyticsManager::DesignEvent(parts.join(':'), value);
}

} // namespace

// The parameter is moved into m_game first, so the other members read m_game and not the emptied
// parameter. This relies on m_game being declared before them.
InGameAnalytics::InGameAnalytics(RunningGameData game)
    : m_game(std::move(game))
    , m_name(m_game.GameConfig->NameEn)
    , m_mode(wire::EnumName(m_game.GameMode))
    , m_index(QString::number(GameController::GetRoomTypeIndex(m_game.GameConfig->ID, m_game.RoomInfo->RoomTypeID)))
{
}

void InGameAnalytics::Loaded(Seconds duration) const
{
    Send({"GameLoaded", m_mode, m_name, m_index});
    // Whole seconds, counted from one: a load of 2.4 seconds is sent as 3, and one of exactly 3
    // seconds as 4. The number is a part of the name, not a value.
    Send({"HtmlLoadingTime", m_name, QString::number(std::chrono::floor<std::chrono::seconds>(duration).count() + 1)});
}

void InGameAnalytics::LoadingRetry() const
{
    Send({"HtmlLoadingRetry", m_name});
}

void InGameAnalytics::LoadingFailed() const
{
    Send({"HtmlLoadingFailed", m_name});
}

void InGameAnalytics::MatchFound() const
{
    Send({"MatchFound", m_mode, m_name, m_index});
}

void InGameAnalytics::Started() const
{
    Send({"GameStarted", m_mode, m_name, m_index});
}

void InGameAnalytics::ReallyStarted() const
{
    // The fee is booked by the wallet as it is charged, with what the hub took.
    Send({"GameReallyStarted", m_mode, m_name, m_index});
    SendCosmeticEvent();
}

void InGameAnalytics::SendCosmeticEvent() const
{
    // One event for each cosmetic collection of the game, with the name of the player's selection
    // in it. A game without collections sends none.
    for (const auto& collection : m_game.GameConfig->Cosmetics) {
        Send({"GameBehavior", m_name, m_index, "Cosmetic", collection->NameEn,
              ResourceManager::instance->GetSelectedCosmeticName(*m_game.GameConfig, *collection)});
    }
}

void InGameAnalytics::Closed(int reason, Seconds length) const
{
    Send({"GameFinished", m_mode, m_name, m_index, QString::number(reason)}, length.count());
}

void InGameAnalytics::Behavior(const Outcome& outcome) const
{
    // Both events share this prefix. The first ends in the result and carries the score, the
    // second carries the length.
    const QString opponent = outcome.vsBot ? "VsBot" : "VsHuman";
    Send({"GameBehavior", m_name, m_index, opponent, wire::EnumName(outcome.result)}, outcome.score);
    Send({"GameBehavior", m_name, m_index, opponent, "TotalLenght"}, outcome.length.count());
}

void InGameAnalytics::ClosedInTutorial(int reason, nimbo::GameResult result) const
{
    // Only these two tutorial types report anything. In the Default type a reason of 3 gives the
    // step "GameClosed:3", while the other type sends the result and then a plain "GameClosed".
    const nimbo::TutorialTypeItem type = NetworkManager::Configs->Configs->TutorialType;
    if (type == nimbo::TutorialTypeItem::Default) {
        GameAnalyticsManager::TutorialStep("GameClosed:" + QString::number(reason));
    } else if (type == nimbo::TutorialTypeItem::AllGameAvailable) {
        GameAnalyticsManager::TutorialStepAllGames("GameEnd:" + m_name + ':' + wire::EnumName(result));
        GameAnalyticsManager::TutorialStepAllGames("GameClosed");
    }
}

void InGameAnalytics::SendFPSDropEven(int fps) const
{
    Send({"Performance:FPS", m_name, QString::number(fps)});
}

void InGameAnalytics::SendAvgAndMedFPSEvent(int avg, int med) const
{
    Send({"Performance:AvgFPS", m_name}, avg);
    Send({"Performance:FPSMedian", m_name}, med);
}

void InGameAnalytics::SendCustomEvent(const QString& event, bool isInGlobalGroup) const
{
    // For this one event a game in the global group is named Friendly, since its stored mode reads
    // Normal. Other events keep the mode.
    Send({event, isInGlobalGroup && event == "NativeStartGameTimeout" ? "Friendly" : m_mode, m_name});
}
