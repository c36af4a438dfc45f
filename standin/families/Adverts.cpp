#include "messages/hub/Shop.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

// The report earns nothing: each feature claims its own reward.
void ServeAdverts(StandIn& standIn)
{
    standIn.hub.On<AdWatchedReq>([](Client&, const AdWatchedReq&) { return AdWatchedRes{}; });

    // The unlock of a public chat, which the app holds until its next entry into the group.
    standIn.hub.On<VideoAdWatchedReq>([&](Client& client, const VideoAdWatchedReq&) {
        standIn.accounts.Of(client);
        return VideoAdWatchedRes{.Result = true};
    });
}

} // namespace standin
