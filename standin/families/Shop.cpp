#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

constexpr int SecondsInHour = 3600;

// Tickets for coins, by the pack's SKU, as the configuration lists them. The reply carries the pack that was paid.
ExchangeRes Exchange(StandIn& standIn, Client& client, const ExchangeReq& request)
{
    Account& account = standIn.accounts.Of(client);
    const auto& packages = standIn.configs.ExchangePackages;
    const auto item = packages ? packages->TicketPacks.Find([&](const auto& each) { return each->SKU == request.SKU; })
                               : Record<ExchangeItem>{};
    if (!item)
        return {.Error = ExchangeErrors::WrongShopItem};
    // The price is the configured pack's, since the request names only an SKU. A failed charge
    // returns here, before the tickets are credited.
    if (!Charge(account, *item->CostInfo))
        return {.Error = ExchangeErrors::NotEnoughCoin};
    Credit(account, *item->RewardInfo);
    return {.Result = true, .ExchangeItem = item, .Time = DateTime::From(Clock::Instance->UtcNow())};
}

// The free VIP period, once for each account.
ClaimTrialVIPRes ClaimTrialVip(StandIn& standIn, Client& client)
{
    Account& account = standIn.accounts.Of(client);
    if (!account.CanGetTrialVIP)
        return {};
    // A configured 24 hours gives 86400 seconds, and the same number goes to the account and to
    // the reply.
    const int seconds = standIn.configs.TrialVIPDurationHours * SecondsInHour;
    RewardInfo period;
    period.VIPAccountDuration = seconds;
    Credit(account, period);
    // This makes a second claim end at the check above, with a default reply.
    account.CanGetTrialVIP = false;
    return {.Result = true, .VIPDuration = seconds};
}

} // namespace

void ServeShop(StandIn& standIn)
{
    standIn.hub.On<ExchangeReq>(std::bind_front(Exchange, std::ref(standIn)));
    standIn.hub.On<ClaimTrialVIPReq>(
        [&standIn](Client& client, const ClaimTrialVIPReq&) { return ClaimTrialVip(standIn, client); });
}

} // namespace standin
