#include "standin/families/Company.h"

#include "standin/families/DigMap.h"
#include "standin/families/Families.h"
#include "standin/families/Gifts.h"
#include "standin/families/Groups.h"
#include "standin/families/Missions.h"
#include "standin/families/News.h"
#include "standin/families/Support.h"

namespace standin {

void ServeCompany(StandIn& standIn, Company company)
{
    ServePopup(standIn);
    ServeListedLeagues(standIn);
    ServeListedMarathons(standIn);
    PostBuiltInNews(standIn);
    if (company.regularsTalk)
        ChatInPublicGroups(standIn);
    OfferBuiltInMissions(standIn);
    GreetNewPlayers(standIn);
    BefriendNewPlayers(standIn);
    RunDigMapEvent(standIn);
}

} // namespace standin
