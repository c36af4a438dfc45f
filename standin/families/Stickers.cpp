/*
 * Sells sticker packs, at most one of each to an account, with the charge as the last check so
 * that an unknown or already owned pack costs nothing.
 */
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Resources.h"

#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

ClaimStickerPackRes Claim(StandIn& standIn, Client& client, const ClaimStickerPackReq& request)
{
    Account& account = standIn.accounts.Of(client);
    const auto pack = FindByID(standIn.configs.StickerPacks, request.ID);
    if (!pack)
        return {.Error = ClaimStickerError::InvalidStickerPack};
    if (std::ranges::count(account.Resource->OwnedStickerPacks, pack->ID) > 0)
        return {.Error = ClaimStickerError::OwnedAlready};
    if (!Charge(account, *pack->Cost))
        return {.Error = ClaimStickerError::NotEnoughCoin};

    // The recorded ID is what the ownership check above finds on a second claim. It is added only
    // after the charge has succeeded.
    account.Resource.Edit().OwnedStickerPacks.Edit().push_back(pack->ID);
    return {.Result = true};
}

} // namespace

void ServeStickers(StandIn& standIn)
{
    standIn.hub.On<ClaimStickerPackReq>(std::bind_front(Claim, std::ref(standIn)));
}

} // namespace standin
