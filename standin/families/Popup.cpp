/*
 * Loads the pop-up once, at set-up, and puts that same one into each sign-in snapshot.
 */
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

void ServePopup(StandIn& standIn)
{
    standIn.snapshotParts.push_back(
        [popUp = standIn.Data<PopUp>("popup.json")](Account&, AuthenticateRes& snapshot) { snapshot.PopUp = popUp; });
}

} // namespace standin
