#include "messages/hub/Groups.h"

#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

// The hub decides who may write in a public group. The answer is the stand-in's to set, for everyone alike.
void ServeGroups(StandIn& standIn)
{
    FramedServer& hub = standIn.hub;
    hub.On<EnteredPublicGroupReq>([&](Client& client, const EnteredPublicGroupReq&) {
        standIn.accounts.Of(client);
        return standIn.publicGroupEntry;
    });
    hub.On<ExitedPublicGroupReq>([&](Client& client, const ExitedPublicGroupReq&) {
        standIn.accounts.Of(client);
        return ExitedPublicGroupRes{};
    });
}

} // namespace standin
