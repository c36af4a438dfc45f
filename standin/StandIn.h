#pragma once

#include "messages/hub/Friends.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Session.h"
#include "standin/net/FramedServer.h"
#include "standin/net/WebServer.h"
#include "standin/state/Accounts.h"
#include "standin/state/Channels.h"
#include "standin/state/Friendships.h"
#include "standin/state/Groups.h"
#include "standin/state/Rooms.h"
#include "standin/state/Store.h"

#include <QJsonObject>

namespace common::nimbo {
struct GetPlayerRankInEventsRes;
}

namespace standin {

struct Options {
    QString stateFolder; // with none, nothing is saved
    quint16 hubPort = 0; // 0 lets the system choose
    quint16 httpPort = 0;
    std::optional<QSslConfiguration> hubTls;  // with the hub's certificate and key, which the chat server uses too
    std::optional<QSslConfiguration> chatTls; // the chat server's own, in place of the hub's
};

struct DiscoveryReply {
    List<Text> IP; // host:port of each hub, the preferred one first
    int Timeout{}; // seconds to give each
    int UnderMaintenance{};
    Text Message;

    JSON_FIELDS(DiscoveryReply, IP, Timeout, UnderMaintenance, Message)
};

// The app's servers, on loopback. It works on the thread that makes it, which needs the engine's clock and frame loop,
// and listens from the moment it is made. Its members are the families' to build on and the tests' to edit.
class StandIn : public QObject {
public:
    static constexpr int DiscoveryEndpoints = 3;

    // Throws platform::Failure when a port or the state folder cannot be had.
    explicit StandIn(const Options& options = {});

    // The path of one discovery endpoint, counted from 0 in the order in which the app asks them, or of them all.
    static QString DiscoveryPath(std::optional<int> endpoint = std::nullopt);

    // Reads a JSON file of data/, in which "{http}" stands for the web server's own address.
    template <class T>
    T Data(const QString& fileName) const
    {
        return wire::FromJson<T>(DataText(fileName));
    }

    Store store;
    WebServer web;
    FramedServer hub;
    FramedServer chat; // at the address that configs.Chat names

    nimbo::GameConfigs configs;
    Accounts accounts;
    Records<nimbo::ShortUserInfo> regulars; // made-up players, who fill seats, tables, boards and the chat
    Rooms rooms{*this};
    Channels channels{*this};
    Friendships friendships{store};
    Groups groups{store};
    // Each counts down from when it first ran, which the state folder keeps, and comes round again when its RemainTime
    // has passed.
    Records<nimbo::SpecialOffer> offers;
    DiscoveryReply discovery;
    nimbo::VersionCheckRes version;
    // What a player who enters a public group hears.
    nimbo::EnteredPublicGroupRes publicGroupEntry{.ChatIsEnabled = true};

    // Each adds something of its own to the reply that a session starts from. The account is copied in after them.
    std::vector<std::function<void(Account&, nimbo::AuthenticateRes&)>> snapshotParts;
    // Each kind of competition adds its running events and the asker's rows to the ranks of GetPlayerRankInEventsReq.
    std::vector<std::function<void(Account&, nimbo::GetPlayerRankInEventsRes&)>> rankParts;
    // Likewise for the friend list.
    std::vector<std::function<void(Account&, nimbo::GetFriendsRes&)>> friendListParts;

    // The account of a player, or of a regular: everybody whom the stand-in shows has one.
    Account* AccountOf(int id);

    // The overrides of the app's settings that point it here.
    QJsonObject settings;

private:
    QString DataText(const QString& fileName) const;
    nimbo::GameConfigs ReadConfiguration() const;
};

} // namespace standin
