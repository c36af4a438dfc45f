#pragma once

#include "messages/chat/Chat.h"
#include "messages/hub/Players.h"

#include <QDateTime>
#include <QPointer>

#include <map>

namespace standin {

class Client;
class StandIn;

// The chat server's channels. Each keeps the connections that have joined it, with the card that each joined with, and
// its history, oldest first. Channels do not survive a restart.
class Channels : public QObject {
public:
    using Entry = Union<chat::MessageInfo>;

    explicit Channels(StandIn& standIn);

    // Puts a message into the history among the others by its time, as if it had been sent then. A text without an ID
    // gets a new one, which it gives; an invitation gives 0.
    int Put(int channelId, Entry message);
    int PutText(int channelId, const nimbo::ShortUserInfo& sender, const Text& content, const QDateTime& time,
                chat::Zones zone = chat::Zones::Zone1);
    void PutInvitation(int channelId, const nimbo::ShortUserInfo& sender, const nimbo::GameRoomInfo& room,
                       const QDateTime& time, chat::Zones zone = chat::Zones::Zone1);

    std::vector<Entry> History(int channelId) const;
    // Forgets the channel's history; its members stay.
    void ClearHistory(int channelId);
    // The cards of the connections that have joined, in the order in which they first joined.
    std::vector<nimbo::ShortUserInfo> Members(int channelId) const;

    // Joining again only takes the new card.
    void Join(Client& client, int channelId, const nimbo::ShortUserInfo& card);
    // The card that the connection joined the channel with, or null when it has not.
    const nimbo::ShortUserInfo* CardIn(const Client& client, int channelId) const;

    // Stores what the connection sends under its card, with the time of now and a new ID, and tells the other members.
    // Gives the ID. Throws Refusal when the connection has not joined the channel or the message is empty.
    int Send(Client& client, int channelId, const Union<chat::NewMessageInfo>& message);

    // A text that comes now from somebody without a connection of his own, such as a regular who sits at a table.
    void Say(int channelId, const nimbo::ShortUserInfo& sender, const Text& content, chat::Zones zone);

    // Takes the invitations to the room out of the history, and tells every member when there were any.
    void Withdraw(int channelId, int roomId, int reason);

private:
    struct Member {
        QPointer<Client> client;
        nimbo::ShortUserInfo card;
    };

    struct Channel {
        std::vector<Member> members;
        std::vector<Entry> history;
    };

    const Channel* Find(int channelId) const;
    // The card that others see: the one of the join, with what the player's account says of itself where there is one.
    nimbo::ShortUserInfo SenderCard(const nimbo::ShortUserInfo& joinedWith) const;
    // Sends to each connection that has joined the channel, except the one given.
    void Tell(int channelId, const Union<Message>& message, const Client* except = nullptr);
    int NewMessageId() { return ++m_lastMessageId; }

    StandIn& m_standIn;
    std::map<int, Channel> m_channels;
    int m_lastMessageId = 0;
};

} // namespace standin
