#include "messages/hub/Shop.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {
namespace {

// When each offer first ran, so that its countdown goes on across restarts rather than starting afresh.
struct OfferStart {
    Text Key;
    std::int64_t Since{}; // milliseconds since the epoch, UTC

    JSON_FIELDS(OfferStart, Key, Since)
};

struct OfferStarts {
    static constexpr auto FileName = "offer-starts.json";

    List<OfferStart> Starts;

    JSON_FIELDS(OfferStarts, Starts)

    // The moment the offer first ran, which is now for one that has not run before.
    std::int64_t Of(const QString& key)
    {
        for (const OfferStart& start : Starts) {
            if (start.Key == key)
                return start.Since;
        }
        const std::int64_t now = Clock::Instance->UtcNow().toMSecsSinceEpoch();
        Starts.Edit().push_back({key, now});
        return now;
    }
};

} // namespace

void ServeOffers(StandIn& standIn)
{
    standIn.offers = standIn.Data<Records<SpecialOffer>>("offers.json");

    const auto current = [&standIn] {
        OfferStarts& starts = standIn.store.Get<OfferStarts>();
        const std::int64_t now = Clock::Instance->UtcNow().toMSecsSinceEpoch();
        Records<SpecialOffer> offers = standIn.offers;
        for (Record<SpecialOffer>& offer : offers.Edit()) {
            // A clock set back counts as no time gone.
            const auto elapsed = std::max<std::int64_t>(now - starts.Of(offer->Key), 0) / 1000;
            offer.Edit().RemainTime -= int(elapsed % std::max(offer->RemainTime, 1));
        }
        return offers;
    };
    current();

    standIn.snapshotParts.push_back(
        [current](Account& account, AuthenticateRes&) { account.SpecialOffers = current(); });
    standIn.hub.On<GetSpecialOffersReq>(
        [current](Client&, const GetSpecialOffersReq&) { return GetSpecialOffersRes{.SpecialOffers = current()}; });
}

} // namespace standin
