#include "messages/hub/Profile.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

// The end of the public-group and the friendly-match tutorials, each marked on the account. The first game's end is
// the game family's.
void ServeTutorials(StandIn& standIn)
{
    standIn.hub.On<EndPublicGroupTutorialReq>([&](Client& client, const EndPublicGroupTutorialReq&) {
        standIn.accounts.Of(client).PublicGroupTutorialEnded = true;
        return EndPublicGroupTutorialRes{.Result = true};
    });
    standIn.hub.On<EndFriendlyMacthTutorialReq>([&](Client& client, const EndFriendlyMacthTutorialReq&) {
        standIn.accounts.Of(client).FriendlyMatchTutorialEnded = true;
        return EndFriendlyMacthTutorialRes{.Result = true};
    });
}

} // namespace standin
