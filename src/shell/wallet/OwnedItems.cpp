// The wallet's sticker packs and cosmetics.

#include "shell/wallet/ResourceManager.h"

namespace {

using Owned = Record<nimbo::OwnedCosmetic>;

// Used as the id to look up when nothing is selected, so that the catalogue search finds no item.
constexpr int NoCosmetic = -1;

bool IsOfCollection(const Owned& owned, int gameId, int typeId)
{
    // The record is tested first, since the list may hold empty entries.
    return owned && owned->GameID == gameId && owned->TypeID == typeId;
}

// An id counts only together with its game and type. The three are captured by value, so the
// predicate does not depend on the caller's variables.
auto IsCosmetic(int gameId, int typeId, int cosmeticId)
{
    return [=](const Owned& owned) { return IsOfCollection(owned, gameId, typeId) && owned->ID == cosmeticId; };
}

} // namespace

bool ResourceManager::HasStickerPack(int packId) const
{
    return std::ranges::count(Holdings().OwnedStickerPacks, packId) > 0;
}

void ResourceManager::AddStickerPack(int packId)
{
    // Appends without looking for the pack, so adding it twice leaves two entries; HasStickerPack
    // only asks for more than zero.
    EditHoldings().OwnedStickerPacks.Edit().push_back(packId);
}

bool ResourceManager::HasCosmetic(int gameId, int cosmeticTypeID, int cosmeticId) const
{
    return std::ranges::any_of(Holdings().OwnedCosmetics, IsCosmetic(gameId, cosmeticTypeID, cosmeticId));
}

bool ResourceManager::HasCosmetic(int gameId, int cosmeticTypeID, int cosmeticId, bool& isSelected) const
{
    const Owned owned = Holdings().OwnedCosmetics.Find(IsCosmetic(gameId, cosmeticTypeID, cosmeticId));
    // Read before the check for a match: a missing record reads as an empty one.
    isSelected = owned->Selected;
    return static_cast<bool>(owned);
}

void ResourceManager::ClaimCosmetic(int gameId, int typeID, int cosmeticId)
{
    // Only the three ids are set here; Selected keeps its default, so claiming does not go through
    // SelectCosmetic.
    EditHoldings().OwnedCosmetics.Edit().emplace_back(
        nimbo::OwnedCosmetic{.GameID = gameId, .TypeID = typeID, .ID = cosmeticId});
}

// To switch from one cosmetic to another, call this before SelectCosmetic; in the opposite order
// the new choice would be cleared too.
void ResourceManager::DeselectAllPurchasedCosmetics(int gameId, int typeID)
{
    for (Owned& owned : EditHoldings().OwnedCosmetics.Edit()) {
        if (IsOfCollection(owned, gameId, typeID))
            owned.Edit().Selected = false;
    }
}

void ResourceManager::SelectCosmetic(int gameId, int typeID, int cosmeticId)
{
    std::vector<Owned>& cosmetics = EditHoldings().OwnedCosmetics.Edit();
    const auto found = std::ranges::find_if(cosmetics, IsCosmetic(gameId, typeID, cosmeticId));
    // A cosmetic that is not owned changes nothing, so after a deselection the collection is left
    // with none selected.
    if (found != cosmetics.end())
        found->Edit().Selected = true;
}

// Goes from the owned entry to its id, and from the id to the catalogue's name. "NotFound" is also
// the answer when the selected id is not among the collection's items.
QString ResourceManager::GetSelectedCosmeticName(const nimbo::GameConfigs::GameConfig& game,
                                                 const nimbo::CosmeticCollection& cosmeticCollection) const
{
    const Owned selected = Holdings().OwnedCosmetics.Find([&](const Owned& owned) {
        return IsOfCollection(owned, game.ID, cosmeticCollection.TypeID) && owned->Selected;
    });
    const int selectedId = selected ? selected->ID : NoCosmetic;
    const auto item = cosmeticCollection.Items.Find([&](const auto& each) { return each && each->ID == selectedId; });
    return item ? QString(item->ItemName) : QStringLiteral("NotFound");
}
