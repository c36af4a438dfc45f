/*
 * Pushes lines of news to the connections that asked for them. Requests to subscribe and
 * unsubscribe edit one list kept in the store, and a connection that leaves is taken off it. A
 * room that finishes with a single winner is turned into a line of three coloured stretches and
 * posted to that list. The list holds guarded pointers, so it is pruned of destroyed clients
 * before it is walked or counted.
 */
#include "standin/families/Feed.h"

#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Missions.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

#include <QPointer>

using namespace nimbo;

namespace standin {
namespace {

// The connections that hear the feed. A connection that leaves stops hearing it, and a new one starts unsubscribed.
struct FeedSubscribers {
    std::vector<QPointer<Client>> clients;

    // Drops the given client along with entries whose client has been destroyed. With null it
    // drops just the destroyed ones, which is how the list is pruned.
    void Remove(const Client* client)
    {
        std::erase_if(clients, [client](const QPointer<Client>& kept) { return !kept || kept == client; });
    }
};

FeedSubscribers& Subscribers(StandIn& standIn)
{
    return standIn.store.Get<FeedSubscribers>();
}

Record<SocialFeedItem> Stretch(const QString& fa, const QString& en, const QString& color, AppSectionsEnum section,
                               int id)
{
    return SocialFeedItem{.Text = en,
                          .Color = color,
                          .Action = SectionInfo{.Name = section, .ID = id},
                          .LocalisedText = LocaliseString{.Fa = fa, .En = en}};
}

// "Sara won a game of Noughts & Crosses": the winner links to the profile, the game to a quick match.
void TellOfWin(StandIn& standIn, const Room& room)
{
    // A draw or a shared win has no one player to name, so it makes no line.
    if (room.winners.size() != 1)
        return;
    // A winner without an account of their own, such as a regular, is not found here and the win
    // goes untold.
    const ShortUserInfo* winner = standIn.accounts.Find(room.winners.front());
    if (!winner)
        return;
    const auto& games = standIn.configs.Games;
    const auto game
        = std::ranges::find_if(games, [&](const auto& config) { return config && config->ID == room.terms.GameID; });
    if (game == games.end())
        return;
    SocialFeedEventHappened line{.Id = QUuid::createUuid()};
    auto& stretches = line.Event.Edit();
    stretches.push_back(Stretch(winner->Nickname, winner->Nickname, "#ff9800", AppSectionsEnum::Profile, winner->ID));
    stretches.push_back(Stretch("یک بازی برد در", "won a game of", "", AppSectionsEnum::None, 0));
    const auto& name = (*game)->LocalisedName;
    // A game without a localised name shows its plain name in both languages.
    stretches.push_back(Stretch(name ? name->Fa : (*game)->Name, name ? name->En : (*game)->Name, "green",
                                AppSectionsEnum::QuickMatch, (*game)->ID));
    PostToFeed(standIn, line);
}

} // namespace

void PostToFeed(StandIn& standIn, const SocialFeedEventHappened& line)
{
    FeedSubscribers& subscribers = Subscribers(standIn);
    // The loop below uses the pointers unchecked, so destroyed clients must go first.
    subscribers.Remove(nullptr);
    for (const QPointer<Client>& client : subscribers.clients)
        client->Push(line);
}

int FeedSubscriberCount(StandIn& standIn)
{
    FeedSubscribers& subscribers = Subscribers(standIn);
    subscribers.Remove(nullptr);
    return static_cast<int>(subscribers.clients.size());
}

// The feed is heard only by those who ask for it. A won game is told there.
void ServeFeed(StandIn& standIn)
{
    FramedServer& hub = standIn.hub;
    hub.On<SubscribeForSocialFeedReq>([&](Client& client, const SubscribeForSocialFeedReq&) {
        standIn.accounts.Of(client);
        FeedSubscribers& subscribers = Subscribers(standIn);
        // Taking the client off before adding it keeps it on the list once, so a second
        // subscription does not bring every line twice.
        subscribers.Remove(&client);
        subscribers.clients.emplace_back(&client);
        return SubscribeForSocialFeedRes{.Result = true};
    });
    hub.On<UnsubscribeForSocialFeedReq>([&](Client& client, const UnsubscribeForSocialFeedReq&) {
        standIn.accounts.Of(client);
        Subscribers(standIn).Remove(&client);
        return UnsubscribeForSocialFeedRes{.Result = true};
    });
    hub.ClientLeft.Subscribe(&standIn, [&](Client* client) { Subscribers(standIn).Remove(client); });
    standIn.rooms.Finished.Subscribe(&standIn, [&](Room* room) { TellOfWin(standIn, *room); });
}

} // namespace standin
