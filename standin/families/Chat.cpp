#include "messages/chat/Chat.h"

#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace chat;

namespace standin {
namespace {

// The chat server knows connections, not players: a connection signs in anonymously, and each join names a card.
void RequireSignIn(const Client& client)
{
    if (!client.signedIn)
        throw Refusal("The client has not signed in");
}

JoinToChannelRes Join(Channels& channels, Client& client, const JoinToChannelReq& request)
{
    RequireSignIn(client);
    if (!request.UserInfo)
        throw Refusal("The join names no player");
    channels.Join(client, request.ID, *request.UserInfo);

    const std::vector<Channels::Entry> history = channels.History(request.ID);
    JoinToChannelRes reply{.ChannelID = request.ID};
    if (!history.empty()) {
        reply.LastMessage = history.back();
        reply.LastMessageTime = history.back()->Time;
    }
    return reply;
}

JoinToChannelRes JoinOne(Channels& channels, Client& client, const JoinToChannelReq& request)
{
    JoinToChannelRes reply = Join(channels, client, request);
    reply.History = channels.History(request.ID);
    return reply;
}

// Each channel answers with its last message only: the app asks for a history when it shows the chat.
JoinToChannelsRes JoinMany(Channels& channels, Client& client, const JoinToChannelsReq& request)
{
    RequireSignIn(client);
    JoinToChannelsRes reply{.Res = Records<JoinToChannelRes>::Empty()};
    for (const auto& join : request.Req) {
        if (join)
            reply.Res.Edit().emplace_back(Join(channels, client, *join));
    }
    return reply;
}

} // namespace

void ServeChat(StandIn& standIn)
{
    FramedServer& server = standIn.chat;
    Channels& channels = standIn.channels;
    standIn.configs.Chat.Edit().ServerAddress = server.Address();
    ServeSignIn(server);

    server.On<nimbo::ChatPingReq>([](Client&, const nimbo::ChatPingReq&) { return nimbo::ChatPingRes{}; });
    server.On<JoinToChannelReq>(std::bind_front(JoinOne, std::ref(channels)));
    server.On<JoinToChannelsReq>(std::bind_front(JoinMany, std::ref(channels)));

    server.On<GetChannelHistoryReq>([&](Client& client, const GetChannelHistoryReq& request) {
        RequireSignIn(client);
        return GetChannelHistoryRes{.History = channels.History(request.ID)};
    });

    server.On<SendMessageReq>([&](Client& client, const SendMessageReq& request) {
        RequireSignIn(client);
        return SendMessageRes{.ID = channels.Send(client, request.ChannelID, request.MessageInfo)};
    });

    // Whoever took part in the chat may withdraw an invitation from it: the room's owner, and whoever joined the room.
    server.On<RemoveGameMessageReq>([&](Client& client, const RemoveGameMessageReq& request) {
        RequireSignIn(client);
        if (!channels.CardIn(client, request.ChannelID))
            throw Refusal("The client has not joined the channel");
        channels.Withdraw(request.ChannelID, request.RoomID, request.Reason);
    });

    // Reports and group memberships are only taken note of; tests read them back.
    server.On<ReportMessageReq>([](Client& client, const ReportMessageReq&) { RequireSignIn(client); });
    server.On<JoinedGroupReq>([](Client& client, const JoinedGroupReq&) { RequireSignIn(client); });
    server.On<LeftGroupReq>([](Client& client, const LeftGroupReq&) { RequireSignIn(client); });
}

} // namespace standin
