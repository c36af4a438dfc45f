/*
 * Fills the shop's cards from the hub's pack records and groups them into lists. A panel's
 * SetPacks makes one card for each record, has SetPanel copy the record and build its texts, then
 * hands the finished list to Replace, which swaps it in and tells the view. Cards keep their
 * record because a language switch rebuilds title and price from it. Only the ticket card acts on
 * a tap: it confirms, sends the exchange and applies the hub's answer to the wallet.
 */
#include "progression/shop/ShopItems.h"

#include "messages/hub/Resources.h"
#include "messages/hub/ShopConfiguration.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/requests/Request.h"
#include "shell/time/Utility.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/values/Emptiness.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/ViewList.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

namespace {

// Reads the configuration afresh at each call and checks neither pointer, so the configuration
// must be there before a badge or the perk list is built.
const nimbo::GameConfigs::VIPAccountInfo& VipInfos()
{
    return *NetworkManager::Configs->Configs->VIPAccountInfos;
}

QString Amount(int amount, const QString& unitKey)
{
    return QString("%1 %2").arg(Texts::Number(amount), LocalizationManager::GetLocalizedValue(unitKey));
}

} // namespace

ShopItemBase::ShopItemBase(QObject* parent)
    : QObject(parent)
{
    // A card made while there is no UI_Manager still works, but does not follow language switches.
    if (UI_Manager::Instance)
        UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] {
            // The texts are rewritten before the signal, so a view that reads them on changed gets
            // the new language.
            OnLangChanged();
            emit changed();
        });
}

// Sets the plain fields without a signal; each SetPanel emits changed once the rest of the card is
// filled.
void ShopItemBase::SetUiAndFields(const nimbo::NimboShopItem& shopItem, const QString& sprite, bool setNativeSizeImage)
{
    sku = shopItem.SKU;
    image = sprite;
    nativeSizeImage = setNativeSizeImage;
}

// A blank tag clears the text as well as the ribbon, so a refilled card keeps nothing of its
// former tag.
void ShopItemBase::SetTag(const nimbo::NimboShopItem& shopItem)
{
    const QString tag = UI_Manager::LocalisedString(shopItem.LocalisedTag);
    tagRibbon = !SharedUtils::IsNullOrEmpty(tag);
    tagText = tagRibbon ? tag : QString();
}

void CoinShopItem::SetPanel(const nimbo::PurchaseItem& pack, const QString& sprite)
{
    purchaseItem = pack;
    SetUiAndFields(pack, sprite, true);
    // Reads purchaseItem, so the pack must be stored first.
    OnLangChanged();
    SetTag(pack);
    // Comes last because it also emits changed, which announces everything set above it.
    SetVipBadge();
}

void CoinShopItem::OnLangChanged()
{
    titleText = Amount(purchaseItem.RewardInfo->Coin, "Coin"_key);
    priceText = Amount(purchaseItem.Price, "Price_Unit"_key);
}

// Also run by the panel on cards already shown, since the player's VIP state can change after the
// card is filled. A percentage of 0 hides the badge even from a VIP player; 20 shows it to a VIP
// player with the value "20".
void CoinShopItem::SetVipBadge()
{
    const int percent = VipInfos().MoreCoinPercentInPurchase;
    vipBonusBadge = percent > 0 && ResourceManager::instance->IsVip();
    if (percent > 0)
        vipBonusValue = QString::number(percent);
    emit changed();
}

void VipShopItem::SetPanel(const nimbo::PurchaseItem& pack, const QString& sprite)
{
    purchaseItem = pack;
    SetUiAndFields(pack, sprite, false);
    // Must be set before OnLangChanged, which makes the title from this duration.
    VIPAccountDuration = pack.RewardInfo->VIPAccountDuration;
    OnLangChanged();
    emit changed();
}

void VipShopItem::OnLangChanged()
{
    titleText = Utility::SecondsToYearsOrMonthsOrDays(VIPAccountDuration);
    priceText = Amount(purchaseItem.Price, "Price_Unit"_key);
}

void CoinToTicketShopItem::SetPanel(const nimbo::ExchangeItem& item, const QString& sprite)
{
    SetUiAndFields(item, sprite, true);
    exchangeItem = item;
    OnLangChanged();
    SetTag(item);
    emit changed();
}

void CoinToTicketShopItem::OnLangChanged()
{
    titleText = Amount(exchangeItem.RewardInfo->Ticket, "Energy"_key);
    priceText = Amount(exchangeItem.CostInfo->Coin, "Coin"_key);
}

void CoinToTicketShopItem::exchangeItemClicked()
{
    // The figures are copied into the text's function, so it needs nothing from the card when it
    // runs.
    const int coins = exchangeItem.CostInfo->Coin;
    const int tickets = exchangeItem.RewardInfo->Ticket;
    const LocalText content([coins, tickets] {
        return QStringList{Texts::Number(coins), Texts::Get("Coin"), Texts::Number(tickets), Texts::Get("Energy")}.join(
            ' ');
    });
    // Nothing is sent until the right button is pressed.
    DialogBoxManager::instance->NewDialogBox(
        this, {.content = content, .onRightButtonClick = [this](bool) { Exchange(); }, .showLeftButton = true});
}

// The client does not count the coins first: the hub decides, and the wallet mirrors its answer.
void CoinToTicketShopItem::Exchange()
{
    // Sets the flag and tests its former value in one step, so a second confirmation during a
    // running exchange sends nothing. Finally clears it again.
    if (std::exchange(m_exchanging, true))
        return;
    Request(this, NetworkManager::SendExchange, Text(exchangeItem.SKU))
        .WithOverlay(true)
        .Finally([this] { m_exchanging = false; })
        .Then([this](const nimbo::ExchangeRes& res) { OnExchangeSucceeded(res); });
}

// Runs for every reply handed to Then, refusals included. A refusal leaves the wallet untouched,
// and only the two errors named here show a message.
void CoinToTicketShopItem::OnExchangeSucceeded(const nimbo::ExchangeRes& res)
{
    if (!res.Result) {
        if (res.Error == nimbo::ExchangeErrors::WrongShopItem)
            SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
        else if (res.Error == nimbo::ExchangeErrors::NotEnoughCoin)
            SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Enough_Coin"));
        return;
    }
    // The wallet is changed by the item in the reply, not by the card's own copy, so it follows
    // what the hub granted.
    const nimbo::ExchangeItem& granted = *res.ExchangeItem;
    ResourceManager::instance->IncreaseReward(granted.RewardInfo, 0, "Shop", granted.SKU);
    ResourceManager::instance->DecreaseCost(granted.CostInfo, "Shop", granted.SKU);
}

PacksPanelBase::PacksPanelBase(QObject* parent, QStringList pictures)
    : QObject(parent)
    , sprites(std::move(pictures))
{
}

QString PacksPanelBase::SpriteAt(qsizetype index) const
{
    // With three pictures, index 1 gives the second and index 5 gives min(5, 2), the third. The
    // empty list is handled first, as its last index would be -1.
    return sprites.isEmpty() ? QString() : sprites[std::min(index, sprites.size() - 1)];
}

void PacksPanelBase::Replace(QList<ShopItemBase*> cards)
{
    // The new list is in place before the signal, so a view that reads packs in answer gets the
    // new cards. The former ones are deleted later, from the event loop, and so outlive the
    // signal.
    const QList<ShopItemBase*> former = std::exchange(packsParent, std::move(cards));
    emit packsChanged();
    for (ShopItemBase* card : former)
        card->deleteLater();
}

QVariantList PacksPanelBase::Packs() const
{
    return ViewList(packsParent);
}

CoinPacksPanel::CoinPacksPanel(QObject* parent)
    : PacksPanelBase(parent, {"shop/coins-1", "shop/coins-2", "shop/coins-3"})
{
}

void CoinPacksPanel::SetPacks(const Records<nimbo::PurchaseItem>& packs)
{
    QList<ShopItemBase*> cards;
    for (const auto& pack : packs) {
        if (!pack)
            continue;
        auto* card = new CoinShopItem(this);
        // The size before the card is added is the card's own position. Skipped null records do
        // not count, so they use up no picture.
        card->SetPanel(*pack, SpriteAt(cards.size()));
        cards << card;
    }
    Replace(std::move(cards));
}

void CoinPacksPanel::SetVipBadges()
{
    // The cast holds because SetPacks puts nothing but CoinShopItem cards into this list.
    for (ShopItemBase* card : Cards())
        static_cast<CoinShopItem*>(card)->SetVipBadge();
}

CoinToTicketPacksPanel::CoinToTicketPacksPanel(QObject* parent)
    : PacksPanelBase(parent, {"shop/tickets-1", "shop/tickets-2"})
{
}

void CoinToTicketPacksPanel::SetPacks(const Records<nimbo::ExchangeItem>& items)
{
    QList<ShopItemBase*> cards;
    for (const auto& item : items) {
        if (!item)
            continue;
        auto* card = new CoinToTicketShopItem(this);
        card->SetPanel(*item, SpriteAt(cards.size()));
        cards << card;
    }
    Replace(std::move(cards));
}

VipPacksPanel::VipPacksPanel(QObject* parent)
    : PacksPanelBase(parent, {"shop/vip-1", "shop/vip-2"})
{
}

void VipPacksPanel::SetPacks(const Records<nimbo::PurchaseItem>& packs)
{
    AddCards(packs, true);
}

// Without fill there is still one card for each pack, but it keeps its default fields: no texts,
// no picture and a duration of 0.
void VipPacksPanel::AddCards(const Records<nimbo::PurchaseItem>& packs, bool fill)
{
    QList<ShopItemBase*> cards;
    for (const auto& pack : packs) {
        if (!pack)
            continue;
        auto* card = new VipShopItem(this);
        if (fill)
            card->SetPanel(*pack, SpriteAt(cards.size()));
        cards << card;
    }
    Replace(std::move(cards));
}

void VipPacksPanel::VipDescriptionsClicked()
{
    UI_Manager::Instance->OpenWindow(WindowType::VipPopup);
}

QStringList VipPacksPanel::GetVipFeaturesArray()
{
    const auto& infos = VipInfos();
    // Number and text are joined with nothing between them, so any space or percent sign has to
    // come from the localized text.
    return {QString::number(infos.MoreCoinPercentInWin) + LocalizationManager::GetLocalizedValue("Vip_Feature1"),
            QString::number(infos.MoreCoinPercentInPurchase) + LocalizationManager::GetLocalizedValue("Vip_Feature2"),
            LocalizationManager::GetLocalizedValue("Vip_Feature3"),
            LocalizationManager::GetLocalizedValue("Vip_Feature4"),
            LocalizationManager::GetLocalizedValue("Vip_Feature5"),
            LocalizationManager::GetLocalizedValue("Vip_Feature6")};
}
