// Starts the app and the bare window in turn, several times, while it plays the app's servers. See docs/speed.md.

#include "Figures.h"
#include "LongFeed.h"
#include "Samples.h"
#include "engine/FrameLoop.h"
#include "engine/FramePump.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "messages/hub/Friends.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Leaderboards.h"
#include "messages/hub/Missions.h"
#include "messages/hub/Players.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/families/Feed.h"
#include "standin/families/Leagues.h"
#include "standin/families/Missions.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace bench {
namespace {

using platform::Failure;

constexpr int Starts = 9;
constexpr int LiveChatStarts = 3;
constexpr int ShopAndEventsStarts = 3;
constexpr int ReopeningStarts = 3;
constexpr int GamesStarts = 1;
constexpr auto LongestRun = 4min;
// 200 games of some 5 s each, most of it the app's pauses after a match and before it reconnects: 17 minutes.
constexpr auto LongestGamesRun = 25min;
constexpr int ShopCoinPacks = 10;
constexpr int ShopTicketPacks = 5;
constexpr int ShopVipPacks = 5;
constexpr int ShopOffers = 3;
constexpr Seconds ProfileReplyDelay = Seconds(0.08);

// The list's own items over again until it holds count of them, each copy renamed by its place.
template <class Item>
void FillTo(Records<Item>& list, int count, const std::function<void(Item&, int)>& rename)
{
    const Records<Item> own = list;
    if (own.empty())
        return;
    auto& items = list.Edit();
    items.clear();
    for (int place = 0; place < count; ++place) {
        Record<Item> item = own.At(place % std::ssize(own));
        if (place >= std::ssize(own))
            rename(item.Edit(), place);
        items.push_back(item);
    }
}

template <class Item>
void NamePack(Item& pack, int place)
{
    pack.SKU = QString("%1_%2").arg(pack.SKU).arg(place + 1);
}

// The shop as the speed table measures it: ten coin packs, five ticket and five VIP packs, and three offers.
void StockShop(standin::StandIn& standIn)
{
    auto& purchases = standIn.configs.PurchasePackages.Edit();
    FillTo<nimbo::PurchaseItem>(purchases.CoinPacks, ShopCoinPacks, NamePack<nimbo::PurchaseItem>);
    FillTo<nimbo::PurchaseItem>(purchases.VIPAccountPacks, ShopVipPacks, NamePack<nimbo::PurchaseItem>);
    FillTo<nimbo::ExchangeItem>(standIn.configs.ExchangePackages.Edit().TicketPacks, ShopTicketPacks,
                                NamePack<nimbo::ExchangeItem>);
    FillTo<nimbo::SpecialOffer>(standIn.offers, ShopOffers, [](nimbo::SpecialOffer& offer, int place) {
        offer.Key = QString("%1-%2").arg(offer.Key).arg(place + 1);
        NamePack(offer.PurchaseItem.Edit(), place);
    });
}

// Qt's own offscreen display is too small for the app's window.
constexpr auto Display = R"({"screens": [{"name": "bench", "width": 1920, "height": 1080}]})";

class Bench {
public:
    Bench()
    {
        // The announcement is there for the tour to open, but does not come up by itself.
        standin::ServePopup(m_standIn);
        // The lobby shows the cards of a league, a cash league, the marathon and the gift event (which every stand-in
        // has), and the tour opens the marathon's wheel.
        standin::ServeListedLeagues(m_standIn);
        standin::ServeListedMarathons(m_standIn);
        m_standIn.snapshotParts.push_back([](auto&, auto& snapshot) { snapshot.PopUp.Edit().ShowCount = 0; });
        // The live chat is on only for the start of its own, so that the other starts measure what they always did.
        m_standIn.configs.EnableLiveChat = false;
        // The tour opens the news and the support thread at their longest.
        m_standIn.hub.Answer<nimbo::GetNewsReq>(nimbo::GetNewsRes{.News = LongNews()});
        m_standIn.hub.Answer<nimbo::GetSupportMessagesReq>(
            nimbo::GetSupportMessagesRes{.SupportMessages = LongSupportThread()});
        // The header counts the day's missions, and the tour opens their window.
        standin::OfferBuiltInMissions(m_standIn);
        // The tour opens the shop with more packs and offers than the stand-in's own.
        StockShop(m_standIn);
        // A profile's reply comes some frames after its request, as over a phone's network. The tour fills the
        // profiles that it times within their opening, as though the reply were there, and the stand-in's own reply
        // in the middle of that opening would fill them again.
        m_standIn.hub.Delay<nimbo::GetProfileReq>(ProfileReplyDelay);

        m_appArguments = {"--settings", WriteFile("settings.json", QJsonDocument(m_standIn.settings).toJson()),
                          "--profile", m_folder.filePath("profile")};
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + WriteFile("display.json", Display).toLocal8Bit());
        qputenv("QT_QUICK_BACKEND", "software");
    }

    void RunBareWindow(Figures& figures) { Run("bare_window", {}, figures); }

    void RunApp(Figures& figures, bool tour)
    {
        if (tour)
            qputenv(TourVariable, "1");
        else
            qunsetenv(TourVariable);
        m_standIn.rooms.Restock(m_usualTables);
        Run("probed_pimora", m_appArguments, figures);
    }

    // A start of its own, with the live chat on, which stays hidden while the live chat has a text each second.
    void RunAppWithLiveChat(Figures& figures)
    {
        qunsetenv(TourVariable);
        qputenv(LiveChatVariable, "1");
        m_standIn.configs.EnableLiveChat = true;
        m_standIn.rooms.Restock(m_usualTables);
        Run("probed_pimora", m_appArguments, figures);
        m_standIn.configs.EnableLiveChat = false;
        qunsetenv(LiveChatVariable);
    }

    // A start of its own that opens the windows of the shop and the events once each, against its own lobby.
    void RunAppForShopAndEvents(Figures& figures) { RunAppFor(ShopAndEventsVariable, figures); }

    // A start of its own that opens every window 20 times over, against its first round.
    void RunAppForReopening(Figures& figures) { RunAppFor(ReopeningVariable, figures); }

    // A start of its own that plays 200 games, against its 20th.
    void RunAppForGames(Figures& figures) { RunAppFor(GamesVariable, figures, LongestGamesRun); }

private:
    // A start of its own, which the variable in its environment names.
    void RunAppFor(const char* variable, Figures& figures, std::chrono::milliseconds longest = LongestRun)
    {
        qunsetenv(TourVariable);
        qputenv(variable, "1");
        m_standIn.rooms.Restock(m_usualTables);
        Run("probed_pimora", m_appArguments, figures, longest);
        qunsetenv(variable);
    }

    QString WriteFile(const QString& name, const QByteArray& content) const
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0)
            throw Failure(QString("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
        return file.fileName();
    }

    void Run(const QString& program, const QStringList& arguments, Figures& figures,
             std::chrono::milliseconds longest = LongestRun)
    {
        QProcess process;
        // Between fork and exec, so that the cost of copying this process is not counted.
        process.setChildProcessModifier([] { Report(sample::Started, ReadClock().count()); });
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [&] {
            while (process.canReadLine())
                Take(QString::fromUtf8(process.readLine()), figures);
        });

        QEventLoop running;
        QObject::connect(&process, &QProcess::finished, &running, &QEventLoop::quit);
        QTimer::singleShot(longest, &process, &QProcess::kill);
        process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
        if (!process.waitForStarted())
            throw Failure(QString("Cannot start %1: %2").arg(program, process.errorString()));
        running.exec();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != EXIT_SUCCESS)
            throw Failure(QString("%1 did not finish:\n%2").arg(program, process.readAllStandardError()));
    }

    void Take(const QString& line, Figures& figures)
    {
        static const QStringList moments{sample::FirstFrame, sample::LoadingFrame, sample::LobbyFrame};

        const QString name = line.section('\t', 0, 0);
        const double value = line.section('\t', 1).toDouble();
        if (name == sample::Started)
            m_started = value;
        else if (name == sample::TablesWanted)
            m_standIn.rooms.Restock({.open = static_cast<int>(value)});
        else if (name == sample::ChatChannel)
            m_chatChannel = static_cast<int>(value);
        else if (name == sample::ChatHistoryWanted)
            FillChat(static_cast<int>(value));
        else if (name == sample::ChatPushesWanted)
            PushChat(static_cast<int>(value));
        else if (name == sample::FriendsWanted)
            ListFriends(static_cast<int>(value));
        else if (name == sample::FeedPushesWanted)
            PushFeed(static_cast<int>(value));
        else if (name == sample::GroupsWanted)
            ListGroups(value != 0);
        else if (name == sample::BoardRowsWanted)
            ServeBoard(static_cast<int>(value));
        else if (name == sample::LiveChatTextsWanted)
            PostToLiveChat(static_cast<int>(value));
        else if (name == sample::BotWanted)
            m_standIn.rooms.SeatBot(m_standIn.rooms.LastOf(static_cast<int>(value)));
        else if (name == sample::HubDropWanted)
            m_standIn.hub.DropConnections();
        else
            figures.Add(name, moments.contains(name) ? value - m_started : value);
    }

    // A friend's history of so many texts, a minute apart, the newest now.
    void FillChat(int texts)
    {
        m_standIn.channels.ClearHistory(m_chatChannel);
        nimbo::ShortUserInfo sender;
        sender.ID = ChatSender;
        sender.Nickname = "Bench";
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int text = 0; text < texts; ++text)
            m_standIn.channels.PutText(m_chatChannel, sender, QString("Text %1 of the history").arg(text + 1),
                                       now.addSecs(60LL * (text - texts)));
    }

    // A text of now into the chat's channel.
    void PushText(int id, const QString& content)
    {
        nimbo::ShortUserInfo sender;
        sender.ID = ChatSender;
        sender.Nickname = "Bench";
        chat::TextMessageInfo text;
        text.ID = id;
        text.User = sender;
        text.Time = DateTime::From(QDateTime::currentDateTimeUtc());
        text.Content = content;
        m_standIn.chat.Push(chat::NewMessageRes{.ChannelID = m_chatChannel, .Info = text});
    }

    void PushChat(int pushes)
    {
        for (int push = 0; push < pushes; ++push)
            PushText(1'000'000 + push, QString("Pushed %1").arg(push + 1));
    }

    // Made-up friends, who have no accounts: the list is the stand-in's answer from now on.
    void ListFriends(int count)
    {
        Records<nimbo::Friend> friends = Records<nimbo::Friend>::Empty();
        for (int index = 0; index < count; ++index) {
            nimbo::ShortUserInfo card;
            card.ID = FirstFriendId + index;
            card.Nickname = QString("Friend %1").arg(index + 1);
            card.Avatar = index % 6;
            card.UserCurrentXpLevel = 1 + index % 40;
            friends.Edit().push_back(nimbo::Friend{.UserInfo = card,
                                                   .FriendshipState = nimbo::FriendshipState::Accepted,
                                                   .FriendshipID = FirstFriendshipId + index});
        }
        m_standIn.hub.Answer<nimbo::GetFriendsReq>(nimbo::GetFriendsRes{.Friends = friends});
    }

    // Lines of the feed, to the app, which has subscribed.
    void PushFeed(int lines)
    {
        for (int index = 0; index < lines; ++index) {
            nimbo::SocialFeedEventHappened line{.Id = QUuid::createUuid()};
            for (const auto& [words, color, section] :
                 {std::tuple{"Bench", "#ff9800", nimbo::AppSectionsEnum::Profile},
                  std::tuple{"won a game of", "", nimbo::AppSectionsEnum::None},
                  std::tuple{"Noughts & Crosses", "green", nimbo::AppSectionsEnum::QuickMatch}}) {
                line.Event.Edit().push_back(
                    nimbo::SocialFeedItem{.Text = words,
                                          .Color = color,
                                          .Action = nimbo::SectionInfo{.Name = section, .ID = 2},
                                          .LocalisedText = nimbo::LocaliseString{.Fa = words, .En = words}});
            }
            standin::PostToFeed(m_standIn, line);
        }
    }

    // Made-up groups and rooms, or the stand-in's own again. The private groups' ids never meet the public ones.
    void ListGroups(bool many)
    {
        if (!many) {
            m_standIn.hub.Restore<nimbo::GetGroupsReq>();
            m_standIn.hub.Restore<nimbo::GetGroupOpenRoomsReq>();
            return;
        }
        nimbo::GetGroupsRes groups{.Groups = Records<nimbo::LongGroupInfo>::Empty(),
                                   .PublicGroups = Records<nimbo::PublicGroupInfo>::Empty()};
        for (int id = 1; id <= ManyPublicGroups; ++id) {
            nimbo::PublicGroupInfo group;
            group.ID = id;
            group.Name = QString("Public group %1").arg(id);
            group.Avatar = 1 + id % 2;
            group.LocalisedName = nimbo::LocaliseString{.Fa = QString("گروه %1").arg(id), .En = group.Name};
            group.OnlinePlayersID = List<int>{ChatSender, ChatSender + id};
            groups.PublicGroups.Edit().push_back(group);
        }
        for (int index = 0; index < ManyPrivateGroups; ++index) {
            nimbo::LongGroupInfo group;
            group.ID = FirstPrivateGroupId + index;
            group.Name = QString("Group %1").arg(index + 1);
            group.Icon = 1 + index % 3;
            group.MembershipStatus = nimbo::GroupMembershipStatuses::Accepted;
            group.MembershipTypes = nimbo::GroupMembershipTypes::Normal;
            groups.Groups.Edit().push_back(group);
        }
        m_standIn.hub.Answer<nimbo::GetGroupsReq>(groups);

        // Rooms of a game that the configuration has, each with its owner waiting for a second player.
        const auto game = m_standIn.configs.FindGame(RoomsGameId);
        nimbo::GetGroupOpenRoomsRes rooms{.Rooms = Records<nimbo::GameRoomInfo>::Empty()};
        for (int index = 0; index < ManyGroupRooms; ++index) {
            nimbo::ShortUserInfo owner;
            owner.ID = ChatSender + index;
            owner.Nickname = QString("Owner %1").arg(index + 1);
            nimbo::GameRoomInfo room;
            room.RoomID = FirstGroupRoomId + index;
            room.Capacity = 2;
            room.PlayerCount = 1;
            room.UserInfos = Records<nimbo::ShortUserInfo>{owner};
            room.GameID = game->ID;
            room.RoomTypeID = game->FirstRoomType()->ID;
            rooms.Rooms.Edit().push_back(room);
        }
        m_standIn.hub.Answer<nimbo::GetGroupOpenRoomsReq>(rooms);
    }

    // Every board asked for, of so many made-up players, for an hour; or the stand-in's own boards again (0).
    void ServeBoard(int rows)
    {
        if (rows == 0) {
            m_standIn.hub.Restore<nimbo::GetLeaderboardReq>();
            return;
        }
        nimbo::GetLeaderboardRes board{.MyRank = rows / 2,
                                       .MyScore = 10 * (rows - rows / 2 + 1),
                                       .ExpireAt = DateTime::From(QDateTime::currentDateTimeUtc().addSecs(3600))};
        for (int rank = 1; rank <= rows; ++rank) {
            nimbo::LeaderboardPlayerInfo row;
            row.ID = FirstBoardPlayerId + rank;
            row.Nickname = QString("Player %1").arg(rank);
            row.Avatar = rank % 6;
            row.Rank = rank;
            row.Score = 10 * (rows - rank + 1);
            board.LeaderboardPlayersInfos.Edit().push_back(row);
        }
        m_standIn.hub.Answer<nimbo::GetLeaderboardReq>(board);
    }

    // One text a second into the chat's channel, the first at once.
    void PostToLiveChat(int texts)
    {
        for (int text = 0; text < texts; ++text) {
            QTimer::singleShot(std::chrono::seconds(text),
                               [this, text] { PushText(2'000'000 + text, QString("Live %1").arg(text + 1)); });
        }
    }

    static constexpr int ChatSender = 80'000;
    static constexpr int FirstPrivateGroupId = 100'000;
    static constexpr int FirstGroupRoomId = 700'000;
    static constexpr int RoomsGameId = 2;
    static constexpr int FirstFriendId = 95'000;
    static constexpr int FirstFriendshipId = 90'000;
    static constexpr int FirstBoardPlayerId = 60'000;

    int m_chatChannel = 0;
    QTemporaryDir m_folder;
    standin::StandIn m_standIn;
    standin::Rooms::Stock m_usualTables = m_standIn.rooms.WantedStock();
    QStringList m_appArguments;
    double m_started = 0;
};

// So many starts of one kind, each announced as it begins.
void RunStarts(int starts, const char* kind, const std::function<void(int start)>& run)
{
    for (int start = 0; start < starts; ++start) {
        std::printf("Start %d of %d%s\n", start + 1, starts, kind);
        std::fflush(stdout);
        run(start);
    }
}

// Only the starts that tour the app, for the times of its windows: some 2 minutes each, where the whole bench takes
// more than half an hour.
void MeasureOpenings()
{
    constexpr int TourStarts = 5;
    Bench bench;
    Figures unused;
    bench.RunApp(unused, false);
    Figures app;
    RunStarts(TourStarts, " touring the app", [&](int) { bench.RunApp(app, true); });
    PrintOpenings(app);
}

void Measure()
{
    Bench bench;

    // The first start registers the player and fills the caches. A returning player's is the one that counts.
    Figures unused;
    bench.RunBareWindow(unused);
    bench.RunApp(unused, false);

    Figures bare;
    Figures app;
    RunStarts(Starts, "", [&](int start) {
        bench.RunBareWindow(bare);
        bench.RunApp(app, start % 2 == 0);
    });
    Figures liveChat;
    RunStarts(LiveChatStarts, " with the live chat", [&](int) { bench.RunAppWithLiveChat(liveChat); });
    Figures shopAndEvents;
    RunStarts(ShopAndEventsStarts, " with the shop and the events",
              [&](int) { bench.RunAppForShopAndEvents(shopAndEvents); });
    Figures reopening;
    RunStarts(ReopeningStarts, " opening every window 20 times", [&](int) { bench.RunAppForReopening(reopening); });
    Figures games;
    RunStarts(GamesStarts, " playing 200 games", [&](int) { bench.RunAppForGames(games); });
    PrintMeasures(app, bare, liveChat, shopAndEvents, reopening, games);

    if (double load = 0; getloadavg(&load, 1) == 1)
        std::printf("\nLoad over the last minute: %.1f on %ld cores\n", load, sysconf(_SC_NPROCESSORS_ONLN));
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    SystemClock clock;
    Random random;
    FrameLoop loop;
    FramePump pump(loop);
    Log::SetFilter(LogType::Error);
    if (application.arguments().contains("--openings"))
        bench::MeasureOpenings();
    else
        bench::Measure();
} catch (const platform::Failure& failure) {
    std::fprintf(stderr, "app_bench: %s\n", failure.what());
    return EXIT_FAILURE;
}
