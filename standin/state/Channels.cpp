/*
 * Keeps the chat channels in memory, and passes new messages on to the connections that have
 * joined. A channel comes into being when Put or Join first names it; lookups go through find and
 * create nothing. Send and Say build an entry with the present time and a new ID, store it through
 * Put and then push it through Tell. Withdraw goes the other way, erasing from the history before
 * it tells the members. One counter numbers the messages of all channels.
 */
#include "standin/state/Channels.h"

#include "engine/Clock.h"
#include "messages/hub/Rooms.h"
#include "standin/StandIn.h"

using namespace nimbo;
using chat::GameMessageInfo;
using chat::TextMessageInfo;

namespace standin {
namespace {

DateTime Now()
{
    return DateTime::From(Clock::Instance->UtcNow());
}

} // namespace

Channels::Channels(StandIn& standIn)
    : m_standIn(standIn)
{
    // A connection may have joined several channels, so it is taken out of each. Their histories
    // stay.
    standIn.chat.ClientLeft.Subscribe(this, [this](Client* client) {
        for (auto& [id, channel] : m_channels)
            std::erase_if(channel.members, [client](const Member& member) { return member.client == client; });
    });
}

int Channels::Put(int channelId, Entry message)
{
    int id = 0;
    if (const auto* text = message.As<TextMessageInfo>()) {
        id = text->ID;
        // NewMessageId counts up before it gives a number, so its first is 1 and 0 is free to mean
        // that a text has no ID yet.
        if (id == 0) {
            TextMessageInfo numbered = *text;
            numbered.ID = id = NewMessageId();
            message = numbered;
        }
    }

    // Among messages of the same time, the one put last comes last.
    std::vector<Entry>& history = m_channels[channelId].history;
    // The search needs a history sorted by time, which holds because entries are added nowhere
    // else. With entries at 10:00, 10:05 and 10:10, a new one at 10:05 goes in just before 10:10.
    const auto later
        = std::ranges::upper_bound(history, message->Time, {}, [](const Entry& kept) { return kept->Time; });
    history.insert(later, std::move(message));
    return id;
}

int Channels::PutText(int channelId, const ShortUserInfo& sender, const Text& content, const QDateTime& time,
                      chat::Zones zone)
{
    // The ID of 0 makes Put number the text.
    return Put(channelId, TextMessageInfo{{sender, DateTime::From(time), zone}, 0, content});
}

void Channels::PutInvitation(int channelId, const ShortUserInfo& sender, const GameRoomInfo& room,
                             const QDateTime& time, chat::Zones zone)
{
    Put(channelId, GameMessageInfo{{sender, DateTime::From(time), zone}, room});
}

void Channels::ClearHistory(int channelId)
{
    if (const auto channel = m_channels.find(channelId); channel != m_channels.end())
        channel->second.history.clear();
}

std::vector<Channels::Entry> Channels::History(int channelId) const
{
    const Channel* channel = Find(channelId);
    return channel ? channel->history : std::vector<Entry>();
}

std::vector<ShortUserInfo> Channels::Members(int channelId) const
{
    std::vector<ShortUserInfo> cards;
    if (const Channel* channel = Find(channelId)) {
        for (const Member& member : channel->members)
            cards.push_back(member.card);
    }
    return cards;
}

void Channels::Join(Client& client, int channelId, const ShortUserInfo& card)
{
    std::vector<Member>& members = m_channels[channelId].members;
    // Members are told apart by connection, not by player, so a player with two connections is
    // listed twice. A known member keeps its place in the order.
    const auto known = std::ranges::find(members, &client, [](const Member& member) { return member.client.data(); });
    if (known != members.end())
        known->card = card;
    else
        members.push_back({&client, card});
}

const ShortUserInfo* Channels::CardIn(const Client& client, int channelId) const
{
    if (const Channel* channel = Find(channelId)) {
        for (const Member& member : channel->members) {
            if (member.client == &client)
                return &member.card;
        }
    }
    return nullptr;
}

ShortUserInfo Channels::SenderCard(const ShortUserInfo& joinedWith) const
{
    // The push token stays with the chat server: whoever reads the channel would learn where to send the player pushes.
    const Account* account = m_standIn.accounts.Find(joinedWith.ID);
    // The account is read afresh for each message, so a nickname or level changed since the join
    // shows. Somebody without a saved account, such as a regular, keeps the card of the join.
    ShortUserInfo card = account ? CardOf(*account) : joinedWith;
    card.FirebaseToken = {};
    return card;
}

int Channels::Send(Client& client, int channelId, const Union<chat::NewMessageInfo>& message)
{
    const ShortUserInfo* card = CardIn(client, channelId);
    if (!card)
        throw Refusal("The client has not joined the channel");

    const chat::MessageInfo heading{SenderCard(*card), Now(), message->Zone};
    // Invitations take a number too, though just a text carries it in its entry, so the IDs of a
    // channel's texts can have gaps.
    const int id = NewMessageId();
    Entry sent;
    if (const auto* text = message.As<chat::TextNewMessageInfo>())
        sent = TextMessageInfo{heading, id, text->Content};
    else if (const auto* invitation = message.As<chat::GameNewMessageInfo>())
        sent = GameMessageInfo{heading, invitation->RoomInfo};
    else
        throw Refusal("It carries no message");

    // A text has its ID by now, so Put leaves it as it is. The entry goes last unless the history
    // holds messages with later times.
    Put(channelId, sent);
    // The sender's own connection is left out, as it gets the ID from the return value.
    Tell(channelId, chat::NewMessageRes{.ChannelID = channelId, .Info = sent}, &client);
    return id;
}

void Channels::Say(int channelId, const ShortUserInfo& sender, const Text& content, chat::Zones zone)
{
    // The text is numbered here because Put works on its own copy: an ID given there would not
    // reach the entry that the members are told of.
    const Entry said = TextMessageInfo{{sender, Now(), zone}, NewMessageId(), content};
    Put(channelId, said);
    Tell(channelId, chat::NewMessageRes{.ChannelID = channelId, .Info = said}, nullptr);
}

void Channels::Withdraw(int channelId, int roomId, int reason)
{
    const auto it = m_channels.find(channelId);
    if (it == m_channels.end())
        return;
    const auto isTheInvitation = [roomId](const Entry& message) {
        const auto* invitation = message.As<GameMessageInfo>();
        // An invitation may lack its room, so that is checked before the room's ID is read.
        return invitation && invitation->RoomInfo && invitation->RoomInfo->RoomID == roomId;
    };
    // Withdrawing the same room again finds nothing to erase, so the members are not told twice.
    if (std::erase_if(it->second.history, isTheInvitation) > 0)
        Tell(channelId, chat::RemoveGameMessage{.RoomID = roomId, .ChannelID = channelId, .Reason = reason});
}

void Channels::Tell(int channelId, const Union<Message>& message, const Client* except)
{
    const Channel* channel = Find(channelId);
    if (!channel)
        return;
    for (const Member& member : channel->members) {
        // The QPointer turns null when its client is destroyed, so such a member is passed over.
        if (member.client && member.client != except)
            member.client->Push(message);
    }
}

const Channels::Channel* Channels::Find(int channelId) const
{
    const auto found = m_channels.find(channelId);
    return found != m_channels.end() ? &found->second : nullptr;
}

} // namespace standin
