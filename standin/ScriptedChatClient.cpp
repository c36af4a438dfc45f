/*
 * Turns a test's calls into chat requests over the connection that the base class opens and logs
 * in. Both ways of sending go through Post, which waits for the server's reply. Reading only
 * filters the pushes that the base has collected so far, and waits for nothing.
 */
#include "standin/ScriptedChatClient.h"

#include "standin/StandIn.h"

using namespace chat;

namespace standin {

ScriptedChatClient::ScriptedChatClient(const StandIn& standIn)
    : ScriptedClient(standIn.chat)
{
}

Record<JoinToChannelRes> ScriptedChatClient::Join(int channelId, const nimbo::ShortUserInfo& card, Zones zone)
{
    // The channel's ID doubles as its owner's: a group's in Zone2, a friend's in any other zone.
    const GroupOrFriend owner = zone == Zones::Zone2 ? GroupOrFriend::Group : GroupOrFriend::Friend;
    return Ask<JoinToChannelRes>(JoinToChannelReq{
        .ID = channelId, .Zone = zone, .UserInfo = card, .GroupOrFriend = owner, .GroupOrFriendID = channelId});
}

int ScriptedChatClient::SendText(int channelId, const Text& content, Zones zone)
{
    return Post(channelId, TextNewMessageInfo{{zone}, content});
}

int ScriptedChatClient::SendInvitation(int channelId, const nimbo::GameRoomInfo& room, Zones zone)
{
    return Post(channelId, GameNewMessageInfo{{zone}, room});
}

int ScriptedChatClient::Post(int channelId, Union<NewMessageInfo> message)
{
    return Ask<SendMessageRes>(SendMessageReq{.ChannelID = channelId, .MessageInfo = std::move(message)})->ID;
}

std::vector<Union<MessageInfo>> ScriptedChatClient::Received(int channelId) const
{
    std::vector<Union<MessageInfo>> received;
    for (const NewMessageRes& push : Pushes<NewMessageRes>()) {
        if (push.ChannelID == channelId)
            received.push_back(push.Info);
    }
    return received;
}

QStringList ScriptedChatClient::Texts(int channelId) const
{
    QStringList texts;
    for (const Union<MessageInfo>& message : Received(channelId)) {
        // Invitations and other kinds are skipped, so a position here need not be the same one in
        // Received.
        if (const auto* text = message.As<TextMessageInfo>())
            texts << text->Content;
    }
    return texts;
}

} // namespace standin
