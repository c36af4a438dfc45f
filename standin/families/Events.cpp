#include "messages/hub/Leagues.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

// The competitions that are on, each kind with the player's own rows, as the families of the kinds add them.
void ServeEvents(StandIn& standIn)
{
    standIn.hub.On<GetPlayerRankInEventsReq>([&](Client& client, const GetPlayerRankInEventsReq&) {
        Account& account = standIn.accounts.Of(client);
        GetPlayerRankInEventsRes reply;
        for (const auto& addPart : standIn.eventParts)
            addPart(account, reply);
        return reply;
    });
}

} // namespace standin
