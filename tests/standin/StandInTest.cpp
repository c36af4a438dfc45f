#include "standin/StandIn.h"

#include "driver/TestEngine.h"
#include "messages/framework/SignIn.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Levels.h"
#include "messages/hub/PicturePaths.h"
#include "messages/hub/Shop.h"
#include "standin/ScriptedClient.h"
#include "standin/state/Wallet.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace nimbo;
using namespace standin;

namespace {

class StandInTest : public testing::Test {
protected:
    // Does not wait, so a test can leave one request hanging while it makes others. Status does
    // the waiting.
    QNetworkReply* Start(const QString& url) { return network.get(QNetworkRequest(QUrl(url))); }

    int Status(QNetworkReply* reply)
    {
        EXPECT_TRUE(engine.WaitInRealTime([&] { return reply->isFinished(); }));
        // A request that ended without an HTTP answer has no such attribute, and the result is
        // then 0.
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    TestEngine engine;
    StandIn standIn;
    FramedServer& hub = standIn.hub;
    QNetworkAccessManager network;
};

TEST_F(StandInTest, AnswersInTheBytesOfTheProtocol)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, hub.Port());
    // A ping as request 7, cut in two, and a request of an unknown key as request 8.
    for (const char* piece : {"0b0000000700", "0000 92d2000003e890", "0b00000008000000 92d20001e24090"}) {
        socket.write(QByteArray::fromHex(piece));
        engine.Settle();
    }
    // Both answers are expected in the order of the requests. The unknown key is answered too, and
    // the connection stays open.
    EXPECT_EQ(socket.readAll(), QByteArray::fromHex("0b000000f9ffffff 92d2000003e990 05000000f8ffffff c0"));
    EXPECT_TRUE(engine.Logged("It has no handler"));

    // Unlike an unknown key, this makes the hub close the connection.
    socket.write(QByteArray::fromHex("ffffffff"));
    engine.Settle();
    EXPECT_EQ(socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(hub.ConnectionCount(), 0);
}

TEST_F(StandInTest, AccountsBelongToDevicesAndSurviveARestart)
{
    const QTemporaryDir folder;
    const Options options{.stateFolder = folder.path()};
    // Held in an optional so that it can be destroyed and built again in the middle of the test.
    std::optional<StandIn> saving(options);
    const Account first = ScriptedClient(*saving, "first-device").User();
    EXPECT_EQ(first.LangCode, NimboLanguages::FA);
    EXPECT_TRUE(first.TuturialGameEnded);

    const QByteArray onDisk = platform::Folder(folder.path()).Read("accounts.json").value();
    EXPECT_TRUE(onDisk.contains(first.Nickname.toUtf8()));
    EXPECT_FALSE(onDisk.contains("first-device"));
    EXPECT_THROW(StandIn{options}, platform::Failure);

    Credit(*saving->accounts.Find(first.ID), {{.Coin = 5}});
    saving.emplace(options);

    // The unknown device signs in first after the restart, so a new account that reused a stored
    // ID or nickname would be noticed.
    const Account second = ScriptedClient(*saving, "second-device").User();
    const Account again = ScriptedClient(*saving, "first-device").User();
    EXPECT_NE(second.ID, first.ID);
    EXPECT_NE(second.Nickname, first.Nickname);
    EXPECT_EQ(again.ID, first.ID);
    EXPECT_EQ(again.Resource->Coin, first.Resource->Coin + 5);
}

TEST_F(StandInTest, AnOffersCountdownGoesOnAcrossARestart)
{
    const QTemporaryDir folder;
    const Options options{.stateFolder = folder.path()};
    std::optional<StandIn> running(options);
    const auto remaining = [&] {
        return ScriptedClient(running->hub)
            .Ask<GetSpecialOffersRes>(GetSpecialOffersReq{})
            ->SpecialOffers.At(0)
            ->RemainTime;
    };
    const int atFirst = remaining();
    // The test uses up 100 + 3600 = 3700 seconds, so the countdown must start above that to be
    // still running at the end.
    ASSERT_GT(atFirst, 3700);

    engine.Advance(100s);
    EXPECT_EQ(remaining(), atFirst - 100);
    running.reset();
    engine.clock.SetUtcNow(engine.clock.UtcNow().addSecs(3600));
    running.emplace(options);
    EXPECT_EQ(remaining(), atFirst - 3700);
}

TEST_F(StandInTest, NobodyActsAsAnotherPlayer)
{
    const Account victim = ScriptedClient(standIn, "victim").User();
    // Connected without a device, so it has no account of its own. Neither a guessed key nor a
    // plain request gets an answer.
    ScriptedClient stranger(hub);
    EXPECT_FALSE(stranger.Ask<Kestra::Common::LoginRes>(Kestra::Common::LoginArgs{.UserId = 1, .AuthKey = "guess"}));
    EXPECT_FALSE(stranger.Ask<GetUserResourceRes>(GetUserResourceReq{}));

    ScriptedClient player(standIn, "player");
    Account upload = victim;
    upload.Nickname = "Recovered";
    // The upload carries another player's account and device, yet it succeeds and changes only the
    // account of the connection that sent it.
    EXPECT_TRUE(player.Ask<RecoverUserDataRes>(RecoverUserDataReq{.UserInfo = upload, .DeviceID = "victim"})->Result);
    EXPECT_EQ(standIn.accounts.OfDevice("player").Nickname, "Recovered");
    EXPECT_EQ(standIn.accounts.OfDevice("victim").Nickname, victim.Nickname);
}

TEST_F(StandInTest, TheWalletIsCreditedAndChargedWholeOrNotAtAll)
{
    // Must be set before the client signs in, because a new account takes its first balance from
    // here.
    standIn.configs.InitialResource = ResourceInfo{.Coin = 100, .Ticket = 2, .Gift = 3};
    ScriptedClient player(standIn, "player");
    Account& account = standIn.accounts.OfDevice("player");

    // The 5 is added to the coins as well, which makes 100 + 50 + 5 = 155. The XP goes to the
    // level and the VIP time to the account's flag.
    Credit(account, {{.Coin = 50, .VIPAccountDuration = 60, .XP = 30}}, 5);
    // The coins would suffice but the tickets do not, so nothing is taken. The same goes for the
    // gifts below. Only the 15 coins of the third charge leave the wallet: 155 - 15 = 140.
    EXPECT_FALSE(Charge(account, {{.Coin = 10, .Ticket = 3}}));
    EXPECT_FALSE(Charge(account, {{.Coin = 10, .Gift = 4}}));
    EXPECT_TRUE(Charge(account, {{.Coin = 15, .Ticket = 2}}));
    EXPECT_TRUE(Charge(account, {{.Gift = 3}}));

    const auto wallet = player.Ask<GetUserResourceRes>(GetUserResourceReq{})->Resource;
    EXPECT_EQ(wallet->Coin, 140);
    EXPECT_EQ(wallet->Ticket, 0);
    EXPECT_EQ(wallet->Gift, 0);
    EXPECT_EQ(account.CurrentXpLevel->ClaimedXp, 30);
    EXPECT_TRUE(account.IsVip);
}

TEST_F(StandInTest, RequestsCanBeDelayedHeldAndFailed)
{
    ScriptedClient player(standIn, "player");
    hub.Delay<PingReq>(2s);
    hub.Hold<VersionCheckReq>();
    const int delayed = player.Send(PingReq{});
    const int held = player.Send(VersionCheckReq{.Version = 7});

    engine.Advance(1900ms);
    EXPECT_FALSE(player.ReplyTo(delayed));
    engine.Advance(200ms);
    EXPECT_TRUE(player.ReplyTo(delayed));
    EXPECT_FALSE(player.ReplyTo(held));
    // A held request counts as received, so a test can look at its content before it is answered.
    EXPECT_EQ(hub.Received<VersionCheckReq>().at(0).Version, 7);

    hub.Release<VersionCheckReq>();
    engine.Settle();
    EXPECT_TRUE(player.ReplyTo(held));

    // The client gets a null reply until Restore brings back the usual handler.
    hub.AnswerNull<VersionCheckReq>();
    EXPECT_FALSE(player.Ask<VersionCheckRes>(VersionCheckReq{}));
    hub.Restore<VersionCheckReq>();
    EXPECT_TRUE(player.Ask<VersionCheckRes>(VersionCheckReq{}));
}

TEST_F(StandInTest, APushReachesEveryConnectionOfItsAccountAndNoOther)
{
    ScriptedClient phone(standIn, "player");
    ScriptedClient twin(standIn, "player");
    ScriptedClient other(standIn, "other");
    // The new handler returns nothing and only pushes, so the ping is sent below without asking
    // for its reply.
    hub.Override<PingReq>([&](Client& client, const PingReq&) { hub.PushTo(client.accountId, ForceLogout{}); });

    phone.Send(PingReq{});
    engine.Settle();

    EXPECT_EQ(phone.Pushes<ForceLogout>().size(), 1);
    EXPECT_EQ(twin.Pushes<ForceLogout>().size(), 1);
    EXPECT_TRUE(other.Pushes<ForceLogout>().empty());
}

TEST_F(StandInTest, ConnectionsCanBeDroppedAndRefused)
{
    ScriptedClient player(standIn, "player");
    // Kept to show that the hub comes back on the same port, where clients that remember the
    // address will look for it.
    const quint16 port = hub.Port();

    hub.RefuseConnections();
    EXPECT_ANY_THROW(ScriptedClient{hub});
    // Refusing new connections leaves the existing ones alone. Closing those takes
    // DropConnections.
    EXPECT_TRUE(hub.IsOnline(player.User().ID));

    hub.DropConnections();
    engine.Settle();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(hub.ConnectionCount(), 0);

    hub.AcceptConnections();
    EXPECT_EQ(hub.Port(), port);
    EXPECT_TRUE(ScriptedClient(hub).IsOpen());
}

TEST_F(StandInTest, EachDiscoveryEndpointCanBeSilentOrFail)
{
    const QJsonArray endpoints = standIn.settings["AppServers"].toArray();
    standIn.web.Hold(StandIn::DiscoveryPath(0));
    standIn.web.Fail(StandIn::DiscoveryPath(1), 503);

    QNetworkReply* silent = Start(endpoints[0].toString() + "?version=1050");
    // Waiting until the request is really held makes sure that the other two are answered while it
    // hangs.
    ASSERT_TRUE(engine.WaitInRealTime([&] { return standIn.web.HeldCount() == 1; }));
    EXPECT_EQ(Status(Start(endpoints[1].toString())), 503);
    EXPECT_EQ(Status(Start(endpoints[2].toString())), 200);
    EXPECT_FALSE(silent->isFinished());
    // The path without a number also covers the numbered endpoints: here it finds the request to
    // the first, and below it holds one to the third.
    EXPECT_EQ(standIn.web.Received(StandIn::DiscoveryPath()).at(0).query.queryItemValue("version"), "1050");

    // Restoring a path also answers the request that was held on it.
    standIn.web.Restore(StandIn::DiscoveryPath(0));
    EXPECT_EQ(Status(silent), 200);
    EXPECT_EQ(wire::FromJson<DiscoveryReply>(QString(silent->readAll())).IP.At(0), hub.Address());

    standIn.web.Hold(StandIn::DiscoveryPath());
    QNetworkReply* abandoned = Start(endpoints[2].toString());
    ASSERT_TRUE(engine.WaitInRealTime([&] { return standIn.web.HeldCount() == 1; }));
    // When the client gives up, the held request must be forgotten, or it would still be counted.
    // The server hears of it through the socket, hence the wait.
    abandoned->abort();
    EXPECT_TRUE(engine.WaitInRealTime([&] { return standIn.web.HeldCount() == 0; }));
    standIn.web.Restore(StandIn::DiscoveryPath());
}

TEST_F(StandInTest, ServesWhatItsConfigurationNamesAndNothingBesideTheAssets)
{
    const auto configs = ScriptedClient(hub).Ask<GetGameConfigsRes>(GetGameConfigsReq{})->Configs;
    const QString base = configs->AssetManager->BaseURL;

    // An empty list would let the loop below pass without checking anything, so it ends the test.
    ASSERT_FALSE(configs->Avatars.empty());
    for (const auto& avatar : configs->Avatars)
        EXPECT_EQ(Status(Start(base + '/' + configs->AssetManager->AvatarsFolder + '/' + avatar->FileName)), 200);
    ASSERT_FALSE(configs->StickerPacks.empty());
    for (const auto& pack : configs->StickerPacks) {
        // The addresses are put together from the configuration that the hub sent, so this also
        // checks that its folders and file names fit the web server.
        EXPECT_EQ(Status(Start(ContentUrl(*configs, StickerTabIconPath(*configs, *pack)))), 200)
            << pack->NameEn.toStdString();
        for (const auto& sticker : pack->Stickers)
            EXPECT_EQ(Status(Start(ContentUrl(*configs, StickerPath(*configs, *pack, *sticker)))), 200)
                << sticker->FileName.toStdString();
    }
    EXPECT_EQ(Status(Start(configs->BazarPrivacyPolicyURL)), 200);
    EXPECT_EQ(Status(Start(standIn.version.UpdateURL)), 200);
    // Three ways to miss: a bare name, a file that does not exist, and a path that steps out of
    // the assets folder with its dots and slash percent-encoded.
    for (const char* path : {"/avatars", "/missing.svg", "/%2E%2E%2Fnewcomer.json"})
        EXPECT_EQ(Status(Start(base + path)), 404) << path;
}

} // namespace
