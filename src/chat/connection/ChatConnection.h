#pragma once

#include "engine/Publication.h"
#include "messages/chat/Chat.h"
#include "transport/peer/ServerProxy.h"

namespace common::nimbo {
struct GameRoomInfo;
}

namespace Tellmark::Quillon::Chat {

// The chat server's connection: the hub's framing and codec on a socket of its own, in TLS when the hub's is. Its
// certificate is checked against the setting ChatTlsServerName, or the chat host's own name when that is empty, and
// trusted as the hub's is, by TlsTrustedCertificates. Every
// connect signs in anonymously, as a new framework user; the player's card travels only inside the channel joins.
//
// An instance serves one connection. A failed connect is tried again on the same instance 3 s later; a connection that
// drops is replaced by a new instance (ChatManager does that), which takes over the listeners of the five events below
// so that nobody has to subscribe again.
class ChatConnection final : public ServerProxy {
public:
    // Where the next instance connects. The hub's configuration names the chat server; until then, the build's setting.
    static inline QString SERVER_ADDRESS;
    static inline std::uint16_t SERVER_PORT = 2020;

    // The one live instance, published while it lives. Its owner is ChatManager.
    static inline ChatConnection* Instance = nullptr;

    // `followsDrop` is for an instance made after a connection dropped: its login raises OnChatConnectionResumed.
    ChatConnection(QString host, std::uint16_t port, bool followsDrop);
    ~ChatConnection() override;

    // From a successful login until the connection fails or drops.
    bool IsChatConnected() const { return m_chatConnected; }
    const Record<Kestra::Common::LoginRes>& LoginInfo() const { return m_loginInfo; }

    Event<> OnChatDisconnected;
    Event<> OnChatConnectionResumed;
    Event<chat::NewMessageRes> OnNewMessageDataReady;
    Event<chat::RemoveGameMessage> OnRemoveGameMessageDataReady;
    Event<chat::Banned> OnBannedDataReady;

    // Moves the five events' listeners over from the instance that this one replaces.
    void TakeListenersOf(ChatConnection& dropped);

    // None of these waits for IsChatConnected: a request made while the connection is down is lost. A request that the
    // server refuses is logged and its callback is not called.
    void SendTextMessage(Reply<chat::SendMessageRes> onSucceeded, int channelId, const Text& text, chat::Zones zone);
    void SendGameMessage(Reply<chat::SendMessageRes> onSucceeded, int channelId,
                         const Record<nimbo::GameRoomInfo>& room, chat::Zones zone);
    void SendPing(Reply<nimbo::ChatPingRes> onSucceeded);
    void SendJoinToChannels(const Records<chat::JoinToChannelReq>& requests,
                            Reply<chat::JoinToChannelsRes> onSucceeded);
    void SendJoinToChannel(const Record<chat::JoinToChannelReq>& request, Reply<chat::JoinToChannelRes> onSucceeded);
    void ReportMessage(chat::Zones zone, int messageId, const Callback<>& onSucceeded);
    void RemoveGameMessage(int roomId, int channelId, int reason);
    void SendJoinedGroup(int userId, int channelId, const Text& pushToken);
    void SendLeftGroup(int userId, int channelId);
    // A refusal is logged, and then told to onRefused.
    void SendGetChatHistory(int channelId, Reply<chat::GetChannelHistoryRes> onSucceeded, Callback<> onRefused = {});

private:
    void ChatConnection_OnConnected();
    void ChatConnection_OnConnectionFailed();
    void ChatConnection_OnDisconnected();
    void OnLoginSucceed(const Record<Kestra::Common::LoginRes>& res);

    static void OnFailed(const Kestra::Common::BaseErrorMessage& error);

    const bool m_followsDrop;
    bool m_chatConnected = false;
    Record<Kestra::Common::LoginRes> m_loginInfo;
    Publication<ChatConnection> m_publication{Instance, this};
};

} // namespace Tellmark::Quillon::Chat

using Tellmark::Quillon::Chat::ChatConnection;
