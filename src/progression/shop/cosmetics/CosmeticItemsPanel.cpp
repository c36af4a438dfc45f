/*
 * Init fits the pool of cards to a collection, sorts the items and hands one to each card, then
 * tells the view to reload and scroll up. A card's active flag says whether it is in use, and
 * Cards filters by it for both the view and the deselecting pass. The order is worked out only in
 * Init, so an item bought later keeps its place until the next Init.
 */
#include "progression/shop/cosmetics/CosmeticItemsPanel.h"

#include "progression/shop/cosmetics/CosmeticItem.h"
#include "shell/wallet/ResourceManager.h"
#include "ui/stage/ViewList.h"

CosmeticItemsPanel::CosmeticItemsPanel(QObject* parent)
    : QObject(parent)
{
}

void CosmeticItemsPanel::Init(const Record<nimbo::CosmeticCollection>& collection,
                              const Record<nimbo::GameConfigs::GameConfig>& game)
{
    // This guarantees a card for every index the loop below uses.
    EditItems(collection->Items);

    // The copy leaves the collection's own order alone. Of items 1, 2, 3, 4 with 2 and 4 owned,
    // the stable partition makes 2, 4, 1, 3.
    std::vector<Record<nimbo::Cosmetic>> ordered(collection->Items.begin(), collection->Items.end());
    std::ranges::stable_partition(ordered, [&](const Record<nimbo::Cosmetic>& item) {
        return ResourceManager::instance->HasCosmetic(game->ID, collection->TypeID, item->ID);
    });
    for (std::size_t index = 0; index < ordered.size(); ++index)
        cosmeticItems[static_cast<qsizetype>(index)]->Init(collection, ordered[index], game, placeHolder);

    emit itemsChanged();
    emit scrollToTop();
}

void CosmeticItemsPanel::EditItems(const Records<nimbo::Cosmetic>& items)
{
    for (CosmeticItem* card : std::as_const(cosmeticItems))
        card->active = false;
    // The pool grows and never shrinks: with 5 cards, 8 items add 3, while 3 items leave 2
    // inactive. The panel is each new card's parent and so deletes it.
    while (cosmeticItems.size() < std::ssize(items))
        cosmeticItems.append(new CosmeticItem(this));
    for (qsizetype index = 0; index < std::ssize(items); ++index)
        cosmeticItems[index]->active = true;
}

void CosmeticItemsPanel::DeselectPurchasedItems()
{
    for (CosmeticItem* card : Cards())
        card->DeselectIfPurchased();
}

void CosmeticItemsPanel::SetActive(bool active)
{
    if (std::exchange(m_active, active) != active)
        emit activeChanged();
}

QList<CosmeticItem*> CosmeticItemsPanel::Cards() const
{
    QList<CosmeticItem*> cards;
    for (CosmeticItem* card : cosmeticItems) {
        if (card->active)
            cards << card;
    }
    return cards;
}

QVariantList CosmeticItemsPanel::Items() const
{
    return ViewList(Cards());
}
