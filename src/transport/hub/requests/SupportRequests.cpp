/*
 * Sends support messages, replies to them and requests for news, each as a single message through
 * Send.
 */
#include "messages/hub/Support.h"
#include "transport/hub/requests/Send.h"

using namespace nimbo;

void HubRequests::SendSupportMessage(const Text& email, const Text& message, const Text& log,
                                     Reply<SendSupportMessageRes> reply)
{
    // Message comes before Email in the request but after it in the parameters. All three are
    // Text, so only the names keep them apart.
    Send(SendSupportMessageReq{.Message = message, .Email = email, .Log = log}, std::move(reply));
}

void HubRequests::SendGetSupportMessages(Reply<GetSupportMessagesRes> reply)
{
    Send(GetSupportMessagesReq{}, std::move(reply));
}

void HubRequests::SendReplySupportMessage(int messageId, const Text& message, Reply<ReplySupportMessageRes> reply)
{
    Send(ReplySupportMessageReq{.Message = message, .MessageID = messageId}, std::move(reply));
}

void HubRequests::SendGetNews(Reply<GetNewsRes> reply)
{
    Send(GetNewsReq{}, std::move(reply));
}
