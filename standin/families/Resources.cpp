/*
 * Answers a request for the player's resources with those of the account behind the connection,
 * read at that moment.
 */
#include "messages/hub/Resources.h"

#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

void ServeResources(StandIn& standIn)
{
    standIn.hub.On<GetUserResourceReq>([&](Client& client, const GetUserResourceReq&) {
        return GetUserResourceRes{.Resource = standIn.accounts.Of(client).Resource};
    });
}

} // namespace standin
