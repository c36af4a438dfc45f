#pragma once

#include "messages/hub/Cosmetics.h"
#include "messages/hub/GameCatalogue.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class CosmeticItem;

// One collection's grid of cards, the owned items first. Its cards are kept for the next opening, and those beyond
// the collection's items wait unused.
class CosmeticItemsPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cosmetics window")
    Q_MOC_INCLUDE("progression/shop/cosmetics/CosmeticItem.h")
    Q_PROPERTY(QVariantList items READ Items NOTIFY itemsChanged)
    Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)

public:
    // Shown in a card until its picture has come, and for good when it does not.
    static constexpr auto placeHolder = "palette"; // a glyph

    explicit CosmeticItemsPanel(QObject* parent);

    void Init(const Record<nimbo::CosmeticCollection>& collection, const Record<nimbo::GameConfigs::GameConfig>& game);
    void EditItems(const Records<nimbo::Cosmetic>& items);
    void DeselectPurchasedItems();

    void SetActive(bool active);
    bool IsActive() const { return m_active; }

    // The cards in use, in the order shown.
    QList<CosmeticItem*> Cards() const;

signals:
    void itemsChanged();
    void activeChanged();
    // The grid goes back to its top, at once.
    void scrollToTop();

private:
    QVariantList Items() const;

    QList<CosmeticItem*> cosmeticItems; // as many as any collection has needed so far
    bool m_active = false;
};
