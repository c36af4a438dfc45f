#pragma once

#include "messages/hub/Shop.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One card of the shop's pack lists: what it gives, what it costs, its picture and its ribbon. The texts are the
// card's own, written when it is filled and again at a language switch; the ribbon keeps the language it was made in.
class ShopItemBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a pack list")
    Q_PROPERTY(QString sku MEMBER sku CONSTANT)
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY changed)
    Q_PROPERTY(QString priceText MEMBER priceText NOTIFY changed)
    Q_PROPERTY(QString image MEMBER image NOTIFY changed) // a picture of assets/art
    Q_PROPERTY(bool tagRibbon MEMBER tagRibbon NOTIFY changed)
    Q_PROPERTY(QString tagText MEMBER tagText NOTIFY changed)

public:
    explicit ShopItemBase(QObject* parent);

    virtual void SetUiAndFields(const nimbo::NimboShopItem& shopItem, const QString& sprite, bool setNativeSizeImage);
    // The card's button.
    Q_INVOKABLE virtual void Clicked() {}

    QString sku;
    QString titleText;
    QString priceText;
    QString image;
    bool nativeSizeImage = false;
    bool tagRibbon = false;
    QString tagText;

signals:
    void changed();

protected:
    void SetTag(const nimbo::NimboShopItem& shopItem);
    virtual void OnLangChanged() {}
};

// A coin pack, with the VIP bonus badge while the player is VIP. Coin packs are listed only: a tap buys nothing.
class CoinShopItem : public ShopItemBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a pack list")
    Q_PROPERTY(bool vipBonusBadge MEMBER vipBonusBadge NOTIFY changed)
    Q_PROPERTY(QString vipBonusValue MEMBER vipBonusValue NOTIFY changed)

public:
    using ShopItemBase::ShopItemBase;

    void SetPanel(const nimbo::PurchaseItem& pack, const QString& sprite);
    void SetVipBadge();

    nimbo::PurchaseItem purchaseItem;
    bool vipBonusBadge = false;
    QString vipBonusValue;

protected:
    void OnLangChanged() override;
};

// A VIP pack: its length and its price.
class VipShopItem : public ShopItemBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a pack list")

public:
    using ShopItemBase::ShopItemBase;

    void SetPanel(const nimbo::PurchaseItem& pack, const QString& sprite);

    nimbo::PurchaseItem purchaseItem;
    int VIPAccountDuration = 0;

protected:
    void OnLangChanged() override;
};

// Tickets for coins: the tap asks for confirmation, and the hub decides.
class CoinToTicketShopItem : public ShopItemBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a pack list")

public:
    using ShopItemBase::ShopItemBase;

    void SetPanel(const nimbo::ExchangeItem& item, const QString& sprite);
    void Clicked() override { exchangeItemClicked(); }
    void exchangeItemClicked();
    void OnExchangeSucceeded(const nimbo::ExchangeRes& res);

    nimbo::ExchangeItem exchangeItem;

protected:
    void OnLangChanged() override;

private:
    void Exchange();
    bool m_exchanging = false;
};

// A list of cards, one for each pack in the order given. The pictures go to the cards in turn, and the last one serves
// every further card.
class PacksPanelBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shop")
    Q_PROPERTY(QVariantList packs READ Packs NOTIFY packsChanged)
    Q_PROPERTY(bool active MEMBER active NOTIFY packsChanged)

public:
    PacksPanelBase(QObject* parent, QStringList sprites);

    const QList<ShopItemBase*>& Cards() const { return packsParent; }
    QString SpriteAt(qsizetype index) const;

    QStringList sprites;
    bool active = true;

signals:
    void packsChanged();

protected:
    // Takes over the cards, and lets go of the ones before once the view has.
    void Replace(QList<ShopItemBase*> cards);

private:
    QVariantList Packs() const;

    QList<ShopItemBase*> packsParent;
};

class CoinPacksPanel : public PacksPanelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shop")

public:
    explicit CoinPacksPanel(QObject* parent);

    void SetPacks(const Records<nimbo::PurchaseItem>& packs);
    void SetVipBadges();
};

class CoinToTicketPacksPanel : public PacksPanelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shop")

public:
    explicit CoinToTicketPacksPanel(QObject* parent);

    void SetPacks(const Records<nimbo::ExchangeItem>& items);
};

class VipPacksPanel : public PacksPanelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shop")

public:
    explicit VipPacksPanel(QObject* parent);

    virtual void SetPacks(const Records<nimbo::PurchaseItem>& packs);
    // The six perks, the two bonus percentages first.
    static QStringList GetVipFeaturesArray();
    // Opens the VIP popup.
    Q_INVOKABLE void VipDescriptionsClicked();

protected:
    void AddCards(const Records<nimbo::PurchaseItem>& packs, bool fill);
};
