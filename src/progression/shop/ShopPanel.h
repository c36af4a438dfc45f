#pragma once

#include "messages/hub/Shop.h"
#include "shell/Ports.h"
#include "shell/time/CountDown.h"
#include "shell/windows/UI_WindowBase.h"

class CoinPacksPanel;
class CoinToTicketPacksPanel;
class VipPacksPanel;

// One timed offer at the top of the shop: what it gives, its prices and the time left. The first offer to run out
// reloads them all. Its figures are grouped as the packs' are, in the language of the moment.
class SpecialOfferInShop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shop")
    Q_PROPERTY(QString titleText MEMBER titleText CONSTANT)
    Q_PROPERTY(CountDown* timerCountDown MEMBER timerCountDown CONSTANT)
    Q_PROPERTY(QString coinText READ CoinText NOTIFY languageChanged)
    Q_PROPERTY(QString vipText READ VipText NOTIFY languageChanged)
    Q_PROPERTY(bool oldPriceShown MEMBER oldPriceShown CONSTANT)
    Q_PROPERTY(QString oldPriceText READ OldPriceText NOTIFY languageChanged)
    Q_PROPERTY(QString newPriceText READ NewPriceText NOTIFY languageChanged)
    Q_PROPERTY(QString image MEMBER image CONSTANT) // under the asset base

public:
    SpecialOfferInShop(QObject* parent, const nimbo::SpecialOffer& offer, std::function<void()> onFinished);

    QString CoinText() const;
    QString VipText() const;
    QString OldPriceText() const;
    QString NewPriceText() const;

    QString titleText;
    CountDown* const timerCountDown = new CountDown(this);
    bool oldPriceShown = false;
    QString image;

signals:
    void languageChanged();

private:
    int m_coins = 0;
    int m_vipDays = 0;
    int m_oldPrice = 0;
    int m_price = 0;
};

// The shop, the footer's third tab: the server's timed offers on top, then the coin packs, the coins-for-tickets
// exchange when the configuration offers tickets, the free coins and the VIP packs at the bottom. The pack lists are
// built when it is first made; the offers are asked for at its first showing outside a tutorial.
class ShopPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_MOC_INCLUDE("progression/shop/ShopItems.h")
    Q_PROPERTY(CoinPacksPanel* coinPacksPanel MEMBER coinPacksPanel CONSTANT)
    Q_PROPERTY(CoinToTicketPacksPanel* coinToTicketPacksPanel MEMBER coinToTicketPacksPanel CONSTANT)
    Q_PROPERTY(VipPacksPanel* vipPacksPanel MEMBER vipPacksPanel CONSTANT)
    Q_PROPERTY(ViewObject* freeCoinPanel MEMBER freeCoinPanel NOTIFY freeCoinPanelChanged)
    Q_PROPERTY(QVariantList specialOffers READ SpecialOffers NOTIFY specialOffersChanged)
    Q_PROPERTY(double scrollTarget MEMBER m_scrollTarget NOTIFY scrollRequested)
    Q_PROPERTY(int scrollRequests MEMBER m_scrollRequests NOTIFY scrollRequested)
    Q_PROPERTY(int madeSections READ MadeSections NOTIFY madeSectionsChanged)

public:
    static inline ShopPanel* instance = nullptr;

    ShopPanel();

    // Takes nothing, or the ShopTabs value to scroll to.
    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    void SetPacks();
    void SetVipBadges();
    void RefreshSpecialOffers();
    void OnGetSpecialOffers(const nimbo::GetSpecialOffersRes& res);
    void SetSpecialOffers(const Records<nimbo::SpecialOffer>& offers);

    // The free-coins section, which is its own object.
    void SetFreeCoinPanel(ViewObject* panel);

    // The section buttons.
    Q_INVOKABLE void OnPointerDownOnCoin();
    Q_INVOKABLE void OnPointerDownOnTicket();
    Q_INVOKABLE void OnPointerDownOnVip();
    Q_INVOKABLE void OnPointerDownOnCosmetic();

    const QList<SpecialOfferInShop*>& Offers() const { return createdSpecialOfferItems; }

    // The sections below the coins that the view has made: the exchange, the free coins and the VIP packs, in turn as
    // the player scrolls down to them, so that a shop that is only looked at the top holds only its coins. A tab or a
    // section button that goes further down has them all made at once.
    int MadeSections() const { return m_madeSections; }
    Q_INVOKABLE void MakeNextSection();
    Q_INVOKABLE void MakeAllSections();

    CoinPacksPanel* const coinPacksPanel;
    CoinToTicketPacksPanel* const coinToTicketPacksPanel;
    VipPacksPanel* const vipPacksPanel;
    ViewObject* freeCoinPanel = nullptr;

signals:
    // The view tweens its scroll position to scrollTarget, 1 at the top and 0 at the bottom, over half a second.
    void scrollRequested();
    void freeCoinPanelChanged();
    void madeSectionsChanged();
    void specialOffersChanged();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    QVariantList SpecialOffers() const;
    void ScrollTo(double position);
    void OfferTimerFinished(bool cameOver);

    QList<SpecialOfferInShop*> createdSpecialOfferItems;
    bool initedSpecialOffer = false;
    bool m_openedOnVip = false;
    bool m_expiryFetchOut = false; // asked for the offers again because one ended
    bool m_answersExpiry = false;  // the next reply is the answer to that
    bool m_cameForExpiry = false;  // the cards shown are that answer
    double m_scrollTarget = 1;
    int m_scrollRequests = 0;
    int m_madeSections = 0;
};

// The shop's VIP badges, for the shell, which may ask before the shop has been made.
class ShopVipBadges : public shell::VipBadges {
public:
    void SetVipBadges() override;
};

inline ShopVipBadges shopVipBadges;
