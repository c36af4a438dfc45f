/*
 * Takes a tap on a table card through the checks made on the spot, the presence of the game and
 * the hub's join request, and ends in EnterTable or a snackbar.
 */
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "lobby/tables/EnterTable.h"
#include "lobby/tables/TablesTab.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

void onJoinToOpenRoom(const TableCard& card, const nimbo::JoinToOpenRoomRes& res)
{
    if (res.Result) {
        EnterTable({.gameConfig = card.game,
                    .roomInfo = card.thisRoomInfo,
                    .playersInMatchmaking = res.Players,
                    .MatchmakingRemainTime = res.MatchmakingRemainTime,
                    .roomSkin = res.Info->Skin});
    } else {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Cannot_Enter_Game"));
    }
    // Reached after a refusal as well as a success, so the room's number is noted either way.
    UI_InGamePanel::Instance->closedRoomIDs.append(card.thisRoomInfo->RoomID);
}

} // namespace

void TablesTab::JoinGame(const TableCard& card)
{
    const auto& room = card.thisRoomInfo;
    // The player's own room is passed over without a word, unlike the two refusals below.
    if (room->OwnerID == NetworkManager::ActiveUser->ID)
        return;
    // Reaching the minimum is enough: for a minimum of 5, level 5 goes on and level 4 is refused.
    if (NetworkManager::ActiveUser->CurrentXpLevel->Level < room->MinimumRequiredLevel) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Required_Level"));
        return;
    }
    if (!ResourceManager::instance->HasCoin(room->Cost)) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Enough_Coin"));
        return;
    }

    // It keeps a copy of the card, which a refresh may take off the list before the hub has seated the player.
    const auto join = [this, card] {
        // bind_front stores a card of its own, so the reply does not depend on this lambda still
        // being there.
        Request(this, NetworkManager::JoinToOpenRoom, card.thisRoomInfo, nimbo::GameMode::UserCreated)
            .WithOverlay()
            .Then(std::bind_front(onJoinToOpenRoom, card));
    };
    if (GamesDownloadManager::instance->IsGameDownloaded(card.game, card.game->FirstRoomType(), this, join))
        join();
}
