/*
 * Stands between a chosen game and its start: the callback runs at once if the cost is free or the
 * player can pay it. Otherwise it is dropped, and the player is told why and taken to the shop.
 */
#include "lobby/game/GameController.h"
#include "shell/UI_Manager.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "ui/text/Texts.h"

void GameController::StartGameByCheckingEntranceFee(const Record<nimbo::CostInfo>& costInfo,
                                                    const std::function<void()>& onCostIsOk)
{
    if (ResourceManager::instance->IsCostFree(costInfo))
        onCostIsOk();
    else
        CheckResourceAndGame(costInfo, onCostIsOk);
}

void GameController::CheckResourceAndGame(const Record<nimbo::CostInfo>& costInfo,
                                          const std::function<void()>& onCostIsOk)
{
    if (ResourceManager::instance->HasCost(costInfo)) {
        onCostIsOk();
        return;
    }
    // Tickets take precedence: a cost of 2 tickets and 100 coins opens the ticket tab.
    const ShopTabs tab = costInfo->Ticket > 0 ? ShopTabs::TICKET : ShopTabs::COIN;
    SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Enough_Coin"));
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OnShopTabBtnClicked(tab);
}
