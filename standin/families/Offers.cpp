#include "messages/hub/Shop.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

void ServeOffers(StandIn& standIn)
{
    standIn.offers = standIn.Data<Records<SpecialOffer>>("offers.json");

    const auto current = [&standIn, start = Clock::Instance->Now()] {
        const int elapsed = static_cast<int>((Clock::Instance->Now() - start) / 1s);
        Records<SpecialOffer> offers = standIn.offers;
        for (Record<SpecialOffer>& offer : offers.Edit())
            offer.Edit().RemainTime -= elapsed % std::max(offer->RemainTime, 1);
        return offers;
    };

    standIn.snapshotParts.push_back(
        [current](Account& account, AuthenticateRes&) { account.SpecialOffers = current(); });
    standIn.hub.On<GetSpecialOffersReq>(
        [current](Client&, const GetSpecialOffersReq&) { return GetSpecialOffersRes{.SpecialOffers = current()}; });
}

} // namespace standin
