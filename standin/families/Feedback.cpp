/*
 * Publishes the store rating link as a setting and answers support messages, accepting those that
 * hold more than spaces; the text is not kept.
 */
#include "messages/hub/Support.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {

void ServeFeedback(StandIn& standIn)
{
    standIn.settings["StoreRatingLink"] = standIn.web.Url("/assets/pages/store.html?id=");
    standIn.hub.On<SendSupportMessageReq>([](Client&, const SendSupportMessageReq& request) {
        return SendSupportMessageRes{.Result = !request.Message.trimmed().isEmpty()};
    });
}

} // namespace standin
