#pragma once

#include "messages/hub/Cosmetics.h"
#include "messages/hub/GameCatalogue.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CosmeticItemsPanel;

// One item's card in a collection's grid: its picture and, by what the wallet says of it, its buy button with the
// price, its select buttons or the mark of the item in use. Buying and selecting are one request to the hub, and the
// card and the wallet change only once the hub agrees.
class CosmeticItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a collection's grid")
    Q_PROPERTY(QString picture MEMBER m_picture NOTIFY changed)
    Q_PROPERTY(QString placeHolder MEMBER m_placeHolder NOTIFY changed)
    Q_PROPERTY(QString priceText MEMBER priceText NOTIFY changed)
    Q_PROPERTY(QString itemName READ ItemName NOTIFY changed)
    Q_PROPERTY(bool purchaseShown MEMBER m_purchase NOTIFY stateChanged)
    Q_PROPERTY(bool selectShown MEMBER m_select NOTIFY stateChanged)
    Q_PROPERTY(bool selectedShown MEMBER m_selected NOTIFY stateChanged)

public:
    explicit CosmeticItem(CosmeticItemsPanel* grid);

    void Init(const Record<nimbo::CosmeticCollection>& collection, const Record<nimbo::Cosmetic>& item,
              const Record<nimbo::GameConfigs::GameConfig>& game, const QString& placeHolder);
    // The buy button, the select button and the mark of the item in use. The picture can be tapped exactly when the
    // select button shows.
    void SetButtonState(bool purchase, bool select, bool selected);
    // An owned item that is not the one in use, as every card of the grid becomes before one is selected.
    void DeselectIfPurchased();

    Q_INVOKABLE void Purchase();
    Q_INVOKABLE void Select();
    void OnClaimCosmeticItem(const nimbo::ClaimCosmeticItemRes& res);

    bool PurchaseShown() const { return m_purchase; }
    bool SelectShown() const { return m_select; }
    bool SelectedShown() const { return m_selected; }
    const Record<nimbo::Cosmetic>& Item() const { return cosmetic; }

    bool active = false;

signals:
    void changed();
    void stateChanged();

private:
    void SendClaim();
    QString ItemName() const { return cosmetic->ItemName; }
    // The name under which the wallet books the price, for analytics.
    QString AnalyticsId() const;

    CosmeticItemsPanel* const cosmeticItemsPanel;
    Record<nimbo::CosmeticCollection> cosmeticCollection;
    Record<nimbo::Cosmetic> cosmetic;
    Record<nimbo::GameConfigs::GameConfig> game;
    QString m_picture;
    QString m_placeHolder;
    QString priceText;
    bool m_purchase = false;
    bool m_select = false;
    bool m_selected = false;
};
