/*
 * Handles the claim of a cosmetic item, which serves both to buy it and to put it on. The item is
 * looked up in the configured catalogue by game, collection type and ID, then sought among the
 * account's owned records. One that is not there is charged for and added before the selection
 * moves to it.
 */
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Resources.h"

#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

Record<Cosmetic> FindItem(const GameConfigs& configs, const ClaimCosmeticItemReq& request)
{
    const auto game = FindByID(configs.Games, request.GameID);
    const auto collection = game->Cosmetics.Find(
        [&](const Record<CosmeticCollection>& each) { return each && each->TypeID == request.TypeID; });
    return FindByID(collection->Items, request.ID);
}

bool IsOfCollection(const Record<OwnedCosmetic>& owned, const ClaimCosmeticItemReq& request)
{
    return owned && owned->GameID == request.GameID && owned->TypeID == request.TypeID;
}

// Buys the item when it is not owned yet, and then makes it the one in use of its collection.
ClaimCosmeticItemRes Claim(StandIn& standIn, Client& client, const ClaimCosmeticItemReq& request)
{
    Account& account = standIn.accounts.Of(client);
    const auto item = FindItem(standIn.configs, request);
    if (!item)
        return {.Error = ClaimCosmeticItemError::InvalidCosmeticItem};

    auto& owned = account.Resource.Edit().OwnedCosmetics.Edit();
    auto mine = std::ranges::find_if(owned, [&](const Record<OwnedCosmetic>& each) {
        return IsOfCollection(each, request) && each->ID == item->ID;
    });
    // An owned item skips the charge, so claiming it again costs nothing and only selects it. A
    // failed charge returns before any selection changes.
    if (mine == owned.end()) {
        if (!Charge(account, *item->Cost))
            return {.Error = ClaimCosmeticItemError::NotEnoughCoin};
        owned.emplace_back(OwnedCosmetic{
            .GameID = request.GameID, .TypeID = request.TypeID, .ID = item->ID, .FileName = item->FileName});
        // Until here mine is the end iterator; it must point at the new record, which stands last,
        // before it is dereferenced below.
        mine = std::prev(owned.end());
    }
    // Unselects within this game and type only, so the choices in other collections stay.
    for (auto& each : owned) {
        if (IsOfCollection(each, request))
            each.Edit().Selected = false;
    }
    mine->Edit().Selected = true;
    return {.Result = true};
}

} // namespace

void ServeCosmetics(StandIn& standIn)
{
    standIn.hub.On<ClaimCosmeticItemReq>(std::bind_front(Claim, std::ref(standIn)));
}

} // namespace standin
