/*
 * Turns the result of a bot game into the winner list for its report.
 */
#include "messages/hub/GameSession.h"

namespace common::nimbo {

List<int> BotGameWinners(GameResult result, int playerId, int botId)
{
    switch (result) {
    case GameResult::Win:
        return {playerId};
    case GameResult::Lose:
        return {botId};
    case GameResult::Draw:
        return {playerId, botId};
    }
    // Reached only by a value outside the enum, such as 3.
    return List<int>::Empty();
}

} // namespace common::nimbo
