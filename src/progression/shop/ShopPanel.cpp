#include "progression/shop/ShopPanel.h"

#include "messages/hub/PicturePaths.h"
#include "messages/hub/Resources.h"
#include "messages/hub/ShopConfiguration.h"
#include "progression/shop/ShopItems.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/footer/ShopTabs.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/ViewList.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

#include <ranges>

namespace {

constexpr int SecondsInDay = 86400;
// The exchange, the free coins and the VIP packs.
constexpr int LaterSections = 3;

} // namespace

SpecialOfferInShop::SpecialOfferInShop(QObject* parent, const nimbo::SpecialOffer& offer,
                                       std::function<void()> onFinished)
    : QObject(parent)
{
    const nimbo::PurchaseItem& item = *offer.PurchaseItem;
    timerCountDown->StartTimer(Clock::Instance->UtcNow().addSecs(offer.RemainTime), std::move(onFinished),
                               CountDownFormat::TimeWithDay);
    titleText = offer.Title;
    oldPriceShown = item.OldPrice > 0;
    m_oldPrice = item.OldPrice;
    m_price = item.Price;
    m_coins = item.RewardInfo->Coin;
    m_vipDays = item.RewardInfo->VIPAccountDuration / SecondsInDay;
    image = nimbo::PicturePath("Shop", item.NewImage);
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &SpecialOfferInShop::languageChanged);
}

QString SpecialOfferInShop::CoinText() const
{
    return Texts::Number(m_coins);
}

QString SpecialOfferInShop::VipText() const
{
    return Texts::Number(m_vipDays) + " روز";
}

QString SpecialOfferInShop::OldPriceText() const
{
    return oldPriceShown ? Texts::Number(m_oldPrice) : QString();
}

// The currency is written in Persian in either language. A line takes its direction from its first letter, so in
// English the mark keeps the price on the left of it.
QString SpecialOfferInShop::NewPriceText() const
{
    const QString price = Texts::Number(m_price) + " تومان";
    return LocalizationManager::IsRightToLeft() ? price : QChar(u'\u200E') + price;
}

ShopPanel::ShopPanel()
    : UI_WindowBase(WindowType::Shop, Layer::TabWindows)
    , coinPacksPanel(new CoinPacksPanel(this))
    , coinToTicketPacksPanel(new CoinToTicketPacksPanel(this))
    , vipPacksPanel(new VipPacksPanel(this))
{
}

void ShopPanel::OnCreated()
{
    UI_WindowBase::OnCreated();
    instance = this;
    SetPacks();
}

void ShopPanel::OnDestroyed()
{
    if (instance == this)
        instance = nullptr;
    UI_WindowBase::OnDestroyed();
}

void ShopPanel::SetPacks()
{
    const nimbo::GameConfigs& configs = *NetworkManager::Configs->Configs;
    coinPacksPanel->SetPacks(configs.PurchasePackages->CoinPacks);
    coinToTicketPacksPanel->active = configs.TicketAvailablityInApp;
    if (configs.TicketAvailablityInApp)
        coinToTicketPacksPanel->SetPacks(configs.ExchangePackages->TicketPacks);
    else
        emit coinToTicketPacksPanel->packsChanged();
    vipPacksPanel->SetPacks(configs.PurchasePackages->VIPAccountPacks);
}

void ShopPanel::ShowWindow(const WindowArgs& args)
{
    const auto tab = args.Find<ShopTabs>(0);
    // The VIP packs are the bottom, where the view scrolls to.
    if (tab == ShopTabs::VIP)
        MakeAllSections();
    UI_WindowBase::ShowWindow(args);
    UI_Manager::Instance->CloseWindow(WindowType::GameSelection);
    UI_Manager::Instance->CloseWindow(WindowType::Friends);

    m_openedOnVip = tab == ShopTabs::VIP;
    if (tab == ShopTabs::OFFER)
        ScrollTo(1);
    else if (tab == ShopTabs::VIP)
        ScrollTo(0);
    if (!shell::tutorial->IsInTutorial() && !initedSpecialOffer)
        RefreshSpecialOffers();
}

void ShopPanel::MakeAllSections()
{
    if (std::exchange(m_madeSections, LaterSections) != LaterSections)
        emit madeSectionsChanged();
}

void ShopPanel::MakeNextSection()
{
    if (m_madeSections < LaterSections) {
        ++m_madeSections;
        emit madeSectionsChanged();
    }
}

void ShopPanel::OnBackClicked()
{
    UI_Manager::Instance->OpenWindow(WindowType::GameSelection);
    UI_WindowBase::OnBackClicked();
}

void ShopPanel::SetVipBadges()
{
    coinPacksPanel->SetVipBadges();
}

void ShopPanel::RefreshSpecialOffers()
{
    Request(this, NetworkManager::GetSpecialOffers)
        .Finally([this] { m_expiryFetchOut = false; })
        .Then([this](const nimbo::GetSpecialOffersRes& res) { OnGetSpecialOffers(res); });
}

// Of several offers that end together, the first asks for them all. An offer that is already over when it comes, in
// the answer to such a request, asks for nothing more, so that the shop never asks in a loop.
void ShopPanel::OfferTimerFinished(bool cameOver)
{
    if (cameOver || m_expiryFetchOut)
        return;
    m_expiryFetchOut = true;
    m_answersExpiry = true;
    RefreshSpecialOffers();
}

void ShopPanel::OnGetSpecialOffers(const nimbo::GetSpecialOffersRes& res)
{
    initedSpecialOffer = true;
    m_cameForExpiry = std::exchange(m_answersExpiry, false);
    const QList<SpecialOfferInShop*> former = std::exchange(createdSpecialOfferItems, {});
    SetSpecialOffers(res.SpecialOffers);
    if (createdSpecialOfferItems.isEmpty())
        emit specialOffersChanged();
    for (SpecialOfferInShop* card : former)
        card->deleteLater();
}

void ShopPanel::SetSpecialOffers(const Records<nimbo::SpecialOffer>& offers)
{
    if (offers.empty())
        return;
    // Built from the last, each card put first, so that they stand in the server's order.
    for (const auto& offer : offers | std::views::reverse) {
        if (!offer)
            continue;
        const bool cameOver = m_cameForExpiry && offer->RemainTime <= 0;
        auto* card = new SpecialOfferInShop(this, *offer, [this, cameOver] { OfferTimerFinished(cameOver); });
        createdSpecialOfferItems.prepend(card);
    }
    emit specialOffersChanged();
    // The offers do not take the player away from the VIP packs that the shop was opened on.
    ScrollTo(m_openedOnVip ? 0 : 1);
}

void ShopPanel::ScrollTo(double position)
{
    m_scrollTarget = position;
    ++m_scrollRequests;
    emit scrollRequested();
}

QVariantList ShopPanel::SpecialOffers() const
{
    return ViewList(createdSpecialOfferItems);
}

void ShopPanel::SetFreeCoinPanel(ViewObject* panel)
{
    freeCoinPanel = panel;
    emit freeCoinPanelChanged();
}

void ShopPanel::OnPointerDownOnCoin()
{
    GameAnalyticsManager::DesignEvent("Click:Shop:Coin");
}

void ShopPanel::OnPointerDownOnTicket()
{
    GameAnalyticsManager::DesignEvent("Click:Shop:Ticket");
}

void ShopPanel::OnPointerDownOnVip()
{
    GameAnalyticsManager::DesignEvent("Click:Shop:Vip");
}

void ShopPanel::OnPointerDownOnCosmetic()
{
    GameAnalyticsManager::DesignEvent("Click:Shop:Cosmetics");
}

void ShopVipBadges::SetVipBadges()
{
    if (ShopPanel::instance)
        ShopPanel::instance->SetVipBadges();
}
