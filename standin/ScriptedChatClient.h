#pragma once

#include "messages/chat/Chat.h"
#include "standin/ScriptedClient.h"

namespace standin {

// A test's other chatter on the chat server. It signs in as the app does, and joins with whatever card it is given.
class ScriptedChatClient final : public ScriptedClient {
public:
    explicit ScriptedChatClient(const StandIn& standIn);

    // Null when the join is refused.
    Record<chat::JoinToChannelRes> Join(int channelId, const nimbo::ShortUserInfo& card,
                                        chat::Zones zone = chat::Zones::Zone1);

    // Each gives the ID that the server gave the message, or 0 when it was refused.
    int SendText(int channelId, const Text& content, chat::Zones zone = chat::Zones::Zone1);
    int SendInvitation(int channelId, const nimbo::GameRoomInfo& room, chat::Zones zone = chat::Zones::Zone1);

    // What others have sent to the channel since this client joined, in order.
    std::vector<Union<chat::MessageInfo>> Received(int channelId) const;
    QStringList Texts(int channelId) const;

private:
    int Post(int channelId, Union<chat::NewMessageInfo> message);
};

} // namespace standin
