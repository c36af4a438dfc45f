/*
 * Init fills a card from the catalogue and the wallet and picks one of three states: buy, select
 * or in use. Purchase and Select both lead to SendClaim, and OnClaimCosmeticItem then books the
 * result in the wallet, in the neighbouring cards and in this one, in that order. Purchase differs
 * only in that it first checks the wallet for the price.
 */
#include "progression/shop/cosmetics/CosmeticItem.h"

#include "messages/hub/PicturePaths.h"
#include "messages/hub/Resources.h"
#include "progression/shop/cosmetics/CosmeticItemsPanel.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/values/Emptiness.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

CosmeticItem::CosmeticItem(CosmeticItemsPanel* grid)
    : QObject(grid)
    , cosmeticItemsPanel(grid)
{
}

void CosmeticItem::Init(const Record<nimbo::CosmeticCollection>& collection, const Record<nimbo::Cosmetic>& item,
                        const Record<nimbo::GameConfigs::GameConfig>& gameConfig, const QString& placeHolder)
{
    cosmeticCollection = collection;
    cosmetic = item;
    game = gameConfig;
    m_placeHolder = placeHolder;
    // The path is built from the three records, so they have to be set before this line.
    m_picture = nimbo::CosmeticPath(*NetworkManager::Configs->Configs, *game, *cosmeticCollection, *cosmetic);

    bool isSelected = false;
    // The call also fills isSelected, which is read only when the item is owned. An owned item in
    // use gives (false, false, true), and an owned one not in use gives (false, true, false).
    const bool isOwned
        = ResourceManager::instance->HasCosmetic(game->ID, cosmeticCollection->TypeID, cosmetic->ID, isSelected);
    if (isOwned)
        SetButtonState(false, !isSelected, isSelected);
    else if (ProjectExtensions::IsFree(cosmetic->Cost))
        SetButtonState(false, true, false);
    else
        SetButtonState(true, false, false);

    // An item without a price is free, and has none to show.
    priceText = cosmetic->Cost ? Texts::Number(cosmetic->Cost->Coin, LocalizationManager::English) : QString();
    // SetButtonState has already announced the buttons; this signal covers the picture,
    // placeholder, price and name, and so comes after the last of them is set.
    emit changed();
}

void CosmeticItem::SetButtonState(bool purchase, bool select, bool selected)
{
    m_purchase = purchase;
    m_select = select;
    m_selected = selected;
    emit stateChanged();
}

void CosmeticItem::DeselectIfPurchased()
{
    // A card without the buy button is either owned or free, so a free item that was never claimed
    // also returns to its select button. Cards still for sale keep their buy button.
    if (!m_purchase)
        SetButtonState(false, true, false);
}

void CosmeticItem::Purchase()
{
    if (!ResourceManager::instance->HasCost(cosmetic->Cost)) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Enough_Coin"));
        return;
    }
    SendClaim();
}

void CosmeticItem::Select()
{
    // This serves a free item not yet claimed as well as an owned one; the answer's handler tells
    // them apart by asking the wallet.
    SendClaim();
}

void CosmeticItem::SendClaim()
{
    Request(this, NetworkManager::SendClaimCosmeticItem, game->ID, cosmeticCollection->TypeID, cosmetic->ID)
        .WithOverlay()
        .Then([this](const nimbo::ClaimCosmeticItemRes& res) { OnClaimCosmeticItem(res); });
}

void CosmeticItem::OnClaimCosmeticItem(const nimbo::ClaimCosmeticItemRes& res)
{
    if (!res.Result) {
        if (res.Error == nimbo::ClaimCosmeticItemError::NotEnoughCoin)
            SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Enough_Coin"));
        return;
    }
    ResourceManager& wallet = *ResourceManager::instance;
    const int gameId = game->ID;
    const int typeId = cosmeticCollection->TypeID;
    // Only an item new to the wallet is paid for and added. Selecting one that is already owned
    // skips both steps, so its price is not taken twice.
    if (!wallet.HasCosmetic(gameId, typeId, cosmetic->ID)) {
        wallet.DecreaseCost(cosmetic->Cost, QStringLiteral("Cosmetics"), AnalyticsId());
        wallet.ClaimCosmetic(gameId, typeId, cosmetic->ID);
    }
    // Clearing comes before selecting, as the other order would clear the new choice too.
    wallet.DeselectAllPurchasedCosmetics(gameId, typeId);
    wallet.SelectCosmetic(gameId, typeId, cosmetic->ID);
    // This card is in the grid as well, so its own state is set last. Were it marked as in use
    // first, the grid's pass would turn it back to the select button.
    cosmeticItemsPanel->DeselectPurchasedItems();
    SetButtonState(false, false, true);
}

QString CosmeticItem::AnalyticsId() const
{
    // Game "Chess", collection "Boards" and item "Oak" give "Chess_Boards_Oak".
    return QStringList{game->NameEn, cosmeticCollection->NameEn, cosmetic->ItemName}.join(u'_');
}
