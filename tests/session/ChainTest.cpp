/*
 * Follows a session through its chain of steps: connect, register, log in, check the version,
 * authenticate and fetch the configuration. Each answer from the hub lets the client send its next
 * request, and the tests change single answers to see where the chain stops or carries on. The
 * results land in NetworkManager's static state and in SessionEvents, which the fixture's list of
 * heard names puts into one sequence. The later tests cover updates, maintenance, chat bans, VIP
 * bonuses and TLS.
 */
#include "SessionFixture.h"

#include "driver/TestCertificate.h"
#include "messages/hub/Resources.h"
#include "messages/hub/ShopConfiguration.h"
#include "transport/storage/ErrorCatcher.h"

using namespace nimbo;
using namespace testing;

namespace {

using Session = SessionFixture;

TEST_F(Session, AFirstStartWalksTheChainAndAnnouncesEachStepInOrder)
{
    Hear(SessionEvents::ConnectionOpened, "opened");
    Hear(SessionEvents::Established, "established");
    Hear(SessionEvents::PlayerIdentified, "identified");
    Hear(SessionEvents::LevelCheckDue, "level");
    Hear(SessionEvents::PlayerRefreshed, "refreshed");
    Hear(SessionEvents::ChatAddressReceived, "chat");
    Hear(SessionEvents::AdvertsConfigured, "adverts");
    Player().SegmentName = "whales";
    Player().RemainingTimeToResetWatchAd = 90;
    standIn.configs.MaxLogCount = 7;

    StartApp();

    // Capitalised entries are server states, recorded without a call to Hear; the lower-case ones
    // are the events named above. Chat and adverts come last because their data arrives with the
    // configuration.
    EXPECT_THAT(heard,
                ElementsAre("Connecting", "Registering", "opened", "Login", "VersionChecking", "AllGood", "established",
                            "Authenticated", "identified", "level", "refreshed", "ConfigsReceived", "chat", "adverts"));
    EXPECT_THAT(hub.ReceivedNames(),
                ElementsAre("RegisterArgs", "LoginArgs", "VersionCheckReq", "AuthenticateReq", "GetGameConfigsReq"));
    EXPECT_EQ(NetworkManager::ActiveUser->ID, Player().ID);
    // The hub sends the seconds left and the client keeps a point in time. The comparison is exact
    // because the engine's clock has not moved since the answer.
    EXPECT_EQ(NetworkManager::nextWatchAdTimeInFreeCoin, engine.clock.UtcNow().addSecs(90));
    EXPECT_EQ(ErrorCatcher::instance->MaxLogCount, 7);
    EXPECT_EQ(app.Analytics().userId, QString::number(Player().ID));
    EXPECT_EQ(app.Analytics().dimensions[1], "whales");
    EXPECT_FALSE(engine.Logged(app.DeviceId()));

    app.Stop();
    engine.Settle();
    // This state is static, so whatever survived the stop would leak into the next start in the
    // same process.
    EXPECT_FALSE(NetworkManager::ActiveUser || NetworkManager::Configs);
    EXPECT_EQ(NetworkManager::CurrentServerState, State::Disconnected);
    EXPECT_EQ(hub.ConnectionCount(), 0);
}

TEST_F(Session, AStepWithoutAUsableAnswerHoldsTheChainUntilTheConnectionDrops)
{
    // The first parameter serves just to pass the request type. After 30 s the request has still
    // been sent once, so the client neither repeats the step nor moves past it; a new connection
    // is what gets it going again.
    const auto stallsAt = [this]<class Req>(Req, const Union<::Message>& reply, State state, const char* line) {
        SCOPED_TRACE(line);
        hub.Answer<Req>(reply);
        StartAfresh();
        engine.Advance(30s);
        EXPECT_EQ(NetworkManager::CurrentServerState, state);
        EXPECT_EQ(hub.Received<Req>().size(), 1);
        EXPECT_TRUE(engine.Logged(line));
        EXPECT_FALSE(IsInMainScene());

        // The normal answer must be back before the reconnect, or the chain would stall at the
        // same step again.
        hub.Restore<Req>();
        Reconnect();
        EXPECT_EQ(NetworkManager::CurrentServerState, State::ConfigsReceived);
    };

    stallsAt(RegisterArgs{}, nullptr, State::Registering, "OnRegisterFailed");
    stallsAt(VersionCheckReq{}, nullptr, State::VersionCheckFailed, "OnVersionCheckFailed");
    // A result the client has no branch for leaves the state at VersionChecking, unlike a null
    // answer, which sets VersionCheckFailed.
    stallsAt(VersionCheckReq{}, VersionCheckRes{.Result = VersionCheckResults(9)}, State::VersionChecking,
             "OnVersionCheckSucceed");
    stallsAt(AuthenticateReq{}, nullptr, State::AllGood, "AuthenticateRes NULL");
    // An answer without a user fails authentication, while a null one leaves the state at AllGood.
    // The expected log line is from the version check before it, so here it is the state that
    // tells the two apart.
    stallsAt(AuthenticateReq{}, AuthenticateRes{}, State::AuthenticationFailed, "OnVersionCheckSucceed");
    stallsAt(GetGameConfigsReq{}, nullptr, State::Authenticated, "OnGetConfigsFailed");
}

TEST_F(Session, ANullLoginAndABareAccountOrConfigurationStillOpenTheMainScene)
{
    hub.AnswerNull<LoginArgs>();
    // This handler takes the place of the usual one, so it has to tie the connection to the
    // account itself.
    hub.Override<AuthenticateReq>([this](standin::Client& client, const AuthenticateReq&) {
        client.accountId = Player().ID;
        return AuthenticateRes{.UserInfo = LongerUserInfo{}};
    });
    for (const GetGameConfigsRes& bare : {GetGameConfigsRes{}, GetGameConfigsRes{.Configs = GameConfigs{}}}) {
        hub.Answer<GetGameConfigsReq>(bare);
        EnterMainScene();
        engine.Advance(1min);
        EXPECT_TRUE(NetworkManager::IsConnected());
        // Without a ping interval no ping loop starts, and the connection still stands after the
        // minute.
        EXPECT_THAT(hub.Received<PingReq>(), IsEmpty());
    }
}

TEST_F(Session, ABadChatAddressOrFailingAdvertsLeaveTheRestOfTheConfigurationApplied)
{
    std::vector<ServerAddress> chatServers;
    SessionEvents::ChatAddressReceived.Subscribe(&engine, [&](const auto& address) { chatServers.push_back(address); });
    // The exception thrown by this subscriber is caught and logged with its text. The ping answer
    // expected below shows that the rest of the configuration was still applied.
    SessionEvents::AdvertsConfigured.Subscribe(&engine, [] { throw std::runtime_error("no adverts"); });
    // An address without a port is logged and not announced. With ":9" added, the next
    // configuration announces host and port.
    standIn.configs.Chat.Edit().ServerAddress = "chat.example";
    EnterMainScene();
    engine.Advance(30s);

    EXPECT_TRUE(engine.Logged("chat.example"));
    EXPECT_TRUE(engine.Logged("initializeVideoServices Exception no adverts"));
    EXPECT_TRUE(engine.Logged(">>>> PingRes"));
    EXPECT_THAT(chatServers, IsEmpty());

    standIn.configs.Chat.Edit().ServerAddress = "127.0.0.1:9";
    Reconnect();
    EXPECT_THAT(chatServers, ElementsAre(ServerAddress{"127.0.0.1", 9}));
}

TEST_F(Session, AnOptionalUpdateCanBePutOff)
{
    standIn.version.Result = VersionCheckResults::NewerVersionAvailable;
    StartApp();
    // The chain waits for the player's choice however long it takes; no timeout puts the update
    // off.
    engine.Advance(1min);
    EXPECT_FALSE(NetworkManager::IsConnected());

    app.Tap("laterUpdateBtn");

    EXPECT_FALSE(app.Shows("UpdateDialogBox"));
    EXPECT_TRUE(engine.AdvanceUntil([this] { return IsInMainScene(); }));
}

TEST_F(Session, AForcedUpdateOnlyLeadsToTheStore)
{
    standIn.version.Result = VersionCheckResults::NewerVersionAvailable;
    StartApp();
    // The text of the optional update is kept, to show that the forced one replaces it in the
    // dialog.
    const QString invitation = app.TextOf("UpdateBoxText");
    standIn.version.Result = VersionCheckResults::ForceUpdate;
    hub.DropConnections();
    engine.Advance(2s);
    EXPECT_NE(app.TextOf("UpdateBoxText"), invitation);
    EXPECT_FALSE(app.Shows("laterUpdateBtn"));

    app.Tap("updateBtn");
    // Neither opening the store nor the back button closes the dialog, and authentication is not
    // requested.
    app.PressBack();
    engine.Advance(1min);

    EXPECT_THAT(app.OpenedUrls(), ElementsAre(standIn.version.UpdateURL));
    EXPECT_TRUE(app.Shows("updateBtn"));
    EXPECT_THAT(hub.Received<AuthenticateReq>(), IsEmpty());
}

TEST_F(Session, MaintenanceFoundDuringPlayStartsOverWithOneSession)
{
    EnterMainScene();
    standIn.version.Result = VersionCheckResults::UnderMaintenance;
    hub.DropConnections();
    engine.Advance(2s);

    EXPECT_FALSE(IsInMainScene());
    EXPECT_NE(app.TextOf("ServerErrorMessageBox/text"), "");
    // One discovery request belongs to the first start and the other to starting over.
    EXPECT_EQ(standIn.web.Received(standin::StandIn::DiscoveryPath()).size(), 2);
    engine.Advance(2min);
    EXPECT_EQ(hub.ConnectionCount(), 1);
    // With no ping in two minutes, the loop of the earlier session has ended as well.
    EXPECT_THAT(hub.Received<PingReq>(), IsEmpty());
}

TEST_F(Session, TheChatBanRunsDownOnceASecondWhateverTheReconnects)
{
    Hear(NetworkManager::OnChatBanEnded, "unbanned");
    Player().CanSendMessage = false;
    Player().ChatBanDuration = 10;
    EnterMainScene();
    Reconnect();

    engine.Advance(9.5s);
    // The snapshot after the reconnect starts again from 10, and nine ticks in 9.5 s leave 1. A
    // countdown surviving from the first session would tick as well and end the ban early.
    EXPECT_EQ(NetworkManager::ActiveUser->ChatBanDuration, 1);
    EXPECT_FALSE(NetworkManager::ActiveUser->CanSendMessage);
    engine.Advance(10s);
    EXPECT_TRUE(NetworkManager::ActiveUser->CanSendMessage);
    EXPECT_EQ(Times("unbanned"), 1);

    // From 10 to -1 the ban becomes permanent and raises nothing. From 10 to 0 the hub lifts it,
    // which raises the event once, and a repeated 0 raises nothing more. That makes two with the
    // ban that ran out above.
    for (const int lastWord : {10, -1, 10, 0, 0}) {
        Player().ChatBanDuration = lastWord;
        Reconnect();
    }
    EXPECT_EQ(Times("unbanned"), 2) << "a ban that the hub has lifted ends, and one for ever does not";
}

TEST_F(Session, OnlyAVipGetsBonusCoins)
{
    standIn.configs.VIPAccountInfos
        = GameConfigs::VIPAccountInfo{.MoreCoinPercentInPurchase = 20, .MoreCoinPercentInWin = 10};
    StartApp();
    const auto perks = [] {
        return std::tuple(NetworkManager::HasMoreWinRewardOfVip(), NetworkManager::GetWinVipBonusValue(150),
                          NetworkManager::GetPurchaseVipBonusValue(150));
    };
    // With 150 coins, 10 percent for a win gives 15 and 20 percent for a purchase gives 30.
    // Without VIP time left, both are 0.
    EXPECT_THAT(perks(), FieldsAre(false, 0, 0));

    NetworkManager::ActiveUser.Edit().Resource.Edit().VIPAccountDuration = 60;
    EXPECT_THAT(perks(), FieldsAre(true, 15, 30));
}

// The base order matters: TestCertificate must be constructed first, because the fixture's
// constructor already needs ForServer() for the hub.
struct SecureSession : TestCertificate, SessionFixture {
    SecureSession()
        : SessionFixture({.hubTls = ForServer()})
    {
        app.settings["UseSSL"] = true;
        app.settings["TlsTrustedCertificates"] = Path();
    }
};

TEST_F(SecureSession, AWrongNameIsRefusedAndTheRightOneOpensTheMainScene)
{
    app.settings["TlsServerName"] = "other.test";
    StartApp();
    engine.Advance(2s);
    // The name is checked during the TLS handshake, so the client drops the connection before it
    // registers and the hub receives no message.
    EXPECT_THAT(heard, AllOf(Contains("Disconnected"), Not(Contains("Registering"))));
    EXPECT_THAT(hub.ReceivedNames(), IsEmpty());

    app.settings["TlsServerName"] = "hub.test";
    EXPECT_NO_THROW(EnterMainScene());
}

} // namespace
