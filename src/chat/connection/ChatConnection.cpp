/*
 * Signs in on each successful connect by registering and then logging in with the credentials just
 * received, and reports the connection's ups and downs as events. A failed connect is retried
 * here, whereas a drop is only announced, for the owner to act on. The request methods share one
 * pattern: build the message, pass the success callback on, and send refusals to OnFailed for
 * logging. They don't look at the login state, so callers have to check IsChatConnected
 * themselves.
 */
#include "chat/connection/ChatConnection.h"

#include "chat/connection/ChatLog.h"
#include "codec/Enum.h"
#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "messages/hub/Players.h"
#include "messages/hub/Rooms.h"

// The switch is read on each call, so changing logChat takes effect at once. Lines that pass it
// still go through the general log.
void ChatLog::Info(const QString& text)
{
    if (logChat)
        Log::Info(text);
}

namespace Tellmark::Quillon::Chat {

using namespace Kestra::Common;

namespace {

constexpr Seconds RetryAfterFailure = 3s;

} // namespace

// The instance listens to its own connection events, so its handlers are in place before anyone
// can call Connect. The three message events are subscribed here and unsubscribed in the
// destructor; a new one needs a line in both and, to survive a drop, in TakeListenersOf.
ChatConnection::ChatConnection(QString host, std::uint16_t port, bool followsDrop)
    : ServerProxy(std::move(host), port, QStringLiteral("ChatTlsServerName"))
    , m_followsDrop(followsDrop)
{
    OnConnected.Subscribe(this, &ChatConnection::ChatConnection_OnConnected);
    OnDisconnected.Subscribe(this, &ChatConnection::ChatConnection_OnDisconnected);
    OnConnectionFailed.Subscribe(this, &ChatConnection::ChatConnection_OnConnectionFailed);
    Subscribe(OnNewMessageDataReady);
    Subscribe(OnRemoveGameMessageDataReady);
    Subscribe(OnBannedDataReady);
}

ChatConnection::~ChatConnection()
{
    // Nothing of a dropped connection may reach the app any more, not even what its socket still has on the way.
    Unsubscribe(OnNewMessageDataReady);
    Unsubscribe(OnRemoveGameMessageDataReady);
    Unsubscribe(OnBannedDataReady);
}

void ChatConnection::TakeListenersOf(ChatConnection& dropped)
{
    // Each event is moved and then reset, because a moved-from object need not be empty. With
    // listeners left behind, the dropped instance could still reach them.
    OnChatDisconnected = std::move(dropped.OnChatDisconnected);
    OnChatConnectionResumed = std::move(dropped.OnChatConnectionResumed);
    OnNewMessageDataReady = std::move(dropped.OnNewMessageDataReady);
    OnRemoveGameMessageDataReady = std::move(dropped.OnRemoveGameMessageDataReady);
    OnBannedDataReady = std::move(dropped.OnBannedDataReady);
    dropped.OnChatDisconnected = {};
    dropped.OnChatConnectionResumed = {};
    dropped.OnNewMessageDataReady = {};
    dropped.OnRemoveGameMessageDataReady = {};
    dropped.OnBannedDataReady = {};
}

void ChatConnection::ChatConnection_OnConnected()
{
    ChatLog::Info("[ChatConnection] OnConnected");
    // Login needs the user id and key that this registration returns, so it can only start inside
    // the callback. When either step fails there is a log line and no retry: the socket stays
    // connected while IsChatConnected stays false.
    Register(FrameworkVersion,
             {this,
              [this](std::int64_t userId, const Text& authKey) {
                  // A login that decodes to nothing has not logged in: the chat stays off until the connection drops.
                  Login(userId, authKey, FrameworkVersion,
                        {this,
                         [this](const Record<LoginRes>& res) {
                             res ? OnLoginSucceed(res) : ChatLog::Info("[ChatConnection] LoginUser failed.");
                         }},
                        {this, [] { ChatLog::Info("[ChatConnection] LoginUser failed."); }});
              }},
             {this, [] { ChatLog::Info("[ChatConnection] Register failed."); }});
}

void ChatConnection::OnLoginSucceed(const Record<LoginRes>& res)
{
    m_chatConnected = true;
    ChatLog::Info("[ChatManager] OnLoginSucceed");
    // The flag and the login record are stored before the event is raised, so that a listener that
    // asks for them, or sends a request at once, finds the new login.
    m_loginInfo = res;
    // The first connection of a session raises nothing, since there is nothing to resume.
    if (m_followsDrop)
        OnChatConnectionResumed.Raise();
}

void ChatConnection::ChatConnection_OnConnectionFailed()
{
    m_chatConnected = false;
    ChatLog::Info("[ChatConnection] OnConnectionFailed");
    // Each further failure leads back here, so the attempts go on every 3 s or so, without a
    // limit, for as long as the instance lives.
    CallAfter(this, RetryAfterFailure, [this] { Connect(); });
}

void ChatConnection::ChatConnection_OnDisconnected()
{
    // Cleared before the event is raised, so listeners already see the chat as down. The login
    // record is kept, which means that LoginInfo being set does not prove a live login.
    m_chatConnected = false;
    ChatLog::Info("[ChatConnection] OnDisconnected");
    OnChatDisconnected.Raise();
}

// Static, so that it can serve as the error handler of every request and be called from the lambda
// in SendGetChatHistory, which captures no instance.
void ChatConnection::OnFailed(const BaseErrorMessage& error)
{
    ChatLog::Info("[ChatConnection] Failed: Error code : " + wire::EnumName(error.Code)
                  + "| Error message : " + error.Message);
}

void ChatConnection::SendTextMessage(Reply<chat::SendMessageRes> onSucceeded, int channelId, const Text& text,
                                     chat::Zones zone)
{
    chat::TextNewMessageInfo info;
    info.Content = text;
    info.Zone = zone;
    Request(chat::SendMessageReq{.ChannelID = channelId, .MessageInfo = info}, std::move(onSucceeded),
            ErrorCallback(this, OnFailed));
}

void ChatConnection::SendGameMessage(Reply<chat::SendMessageRes> onSucceeded, int channelId,
                                     const Record<nimbo::GameRoomInfo>& room, chat::Zones zone)
{
    // Differs from a text message only in the kind of record that it puts into MessageInfo; the
    // request and its reply are the same.
    chat::GameNewMessageInfo info;
    info.RoomInfo = room;
    info.Zone = zone;
    Request(chat::SendMessageReq{.ChannelID = channelId, .MessageInfo = info}, std::move(onSucceeded),
            ErrorCallback(this, OnFailed));
}

void ChatConnection::SendPing(Reply<nimbo::ChatPingRes> onSucceeded)
{
    Request(nimbo::ChatPingReq{}, std::move(onSucceeded), ErrorCallback(this, OnFailed));
}

void ChatConnection::SendJoinToChannels(const Records<chat::JoinToChannelReq>& requests,
                                        Reply<chat::JoinToChannelsRes> onSucceeded)
{
    Request(chat::JoinToChannelsReq{.Req = requests}, std::move(onSucceeded), ErrorCallback(this, OnFailed));
}

void ChatConnection::SendJoinToChannel(const Record<chat::JoinToChannelReq>& request,
                                       Reply<chat::JoinToChannelRes> onSucceeded)
{
    // The request is dereferenced here, so it must not be null. The plural form above passes its
    // list on as it is.
    Request(*request, std::move(onSucceeded), ErrorCallback(this, OnFailed));
}

void ChatConnection::ReportMessage(chat::Zones zone, int messageId, const Callback<>& onSucceeded)
{
    Request(chat::ReportMessageReq{.ID = messageId, .Zone = zone}, onSucceeded, ErrorCallback(this, OnFailed));
}

void ChatConnection::RemoveGameMessage(int roomId, int channelId, int reason)
{
    // The empty callback means that success goes unnoticed by the caller; only a refusal leaves a
    // trace, in the log. The two group notices below work the same way.
    Request(chat::RemoveGameMessageReq{.RoomID = roomId, .ChannelID = channelId, .Reason = reason}, Callback<>{},
            ErrorCallback(this, OnFailed));
}

void ChatConnection::SendJoinedGroup(int userId, int channelId, const Text& pushToken)
{
    // Only the id and the push token are filled in; the other fields keep their defaults, so the
    // receiver learns no name or picture from this.
    nimbo::ShortUserInfo user;
    user.ID = userId;
    user.FirebaseToken = pushToken;
    Request(chat::JoinedGroupReq{.UserInfo = user, .ChannelID = channelId}, Callback<>{},
            ErrorCallback(this, OnFailed));
}

void ChatConnection::SendLeftGroup(int userId, int channelId)
{
    nimbo::ShortUserInfo user;
    // Leaving needs the id alone, so no push token goes along.
    user.ID = userId;
    Request(chat::LeftGroupReq{.UserInfo = user, .ChannelID = channelId}, Callback<>{}, ErrorCallback(this, OnFailed));
}

void ChatConnection::SendGetChatHistory(int channelId, Reply<chat::GetChannelHistoryRes> onSucceeded,
                                        Callback<> onRefused)
{
    // Holds its own copy of onRefused, since the answer comes after this method has returned. The
    // log line is written first, whatever the callback then does.
    const auto refused = [onRefused](const BaseErrorMessage& error) {
        OnFailed(error);
        onRefused();
    };
    Request(chat::GetChannelHistoryReq{.ID = channelId}, std::move(onSucceeded), ErrorCallback(this, refused));
}

} // namespace Tellmark::Quillon::Chat
