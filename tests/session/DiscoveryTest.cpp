/*
 * Checks how the app finds a hub: it asks the discovery endpoints in turn, tries the addresses
 * they return and falls back on the last address that worked. That address is kept in Preferences,
 * so several tests first complete a session to store one and then start afresh. The engine's clock
 * drives the time limits, and the tests look just before and just after each limit.
 */
#include "SessionFixture.h"

#include "platform/Preferences.h"
#include "transport/storage/DataPersistanceUtility.h"

using namespace nimbo;
using namespace testing;
using standin::StandIn;

namespace {

struct Discovery : SessionFixture {
    // Leaves the device with the stand-in's hub as the last address that worked.
    void RememberTheHub()
    {
        EnterMainScene();
        // The address is not saved on connecting but when the discovery's Timeout has run out.
        // Stopping sooner would leave nothing to fall back on.
        engine.Advance(Seconds(standIn.discovery.Timeout));
        app.Stop();
    }

    std::size_t Asked(int endpoint) const { return standIn.web.Received(StandIn::DiscoveryPath(endpoint)).size(); }
    // The line that names the address in use, and its port at the hub.
    QString AddressLine(int index) const
    {
        return QString(">> >> IP INDEX:%1 SERVER_ADDRESS: >> 127.0.0.1>> >> >> >> SERVER_PORT: >> %2")
            .arg(QString::number(index), QString::number(hub.Port()));
    }

    // Gives 0 as long as no port has been saved.
    static int SavedPort() { return DataPersistanceUtility::LoadDataFromPreferences<std::uint16_t>("sspfn"); }
};

TEST_F(Discovery, TheFirstEndpointIsAskedAndTheAddressThatWorkedIsKept)
{
    StartApp();
    ASSERT_EQ(Asked(0), 1);
    EXPECT_EQ(standIn.web.Received(StandIn::DiscoveryPath(0))[0].query.toString(),
              "version=1050&market=Myket&deviceId=" + app.DeviceId());

    engine.Advance(9.9s);
    EXPECT_EQ(SavedPort(), 0);
    engine.Advance(20s);
    EXPECT_EQ(SavedPort(), hub.Port());
    EXPECT_EQ(DataPersistanceUtility::LoadDataFromPreferences<Text>("ssifn"), "127.0.0.1");
    EXPECT_EQ(Asked(1), 0);
    // Saving the address does not open a second connection.
    EXPECT_EQ(Times("Connecting"), 1);
}

TEST_F(Discovery, SilentEndpointsGetFiveSecondsEachAndThenTheKeptAddressIsUsedOnce)
{
    RememberTheHub();
    standIn.web.Hold(StandIn::DiscoveryPath());
    StartAfresh();

    // Endpoint 1 was asked at 5 s and endpoint 2 is due at 10 s. After its own five seconds the
    // kept address is used, at 15 s, which the step of 0.2 s below crosses.
    engine.Advance(9.9s);
    EXPECT_EQ(Asked(1), 1);
    EXPECT_EQ(Asked(2), 0);
    engine.Advance(5s);
    EXPECT_EQ(Asked(2), 1);
    EXPECT_THAT(heard, IsEmpty());
    engine.Advance(0.2s);
    EXPECT_TRUE(NetworkManager::IsConnected());

    // If one of the late answers were read, this would bring up the maintenance box.
    standIn.discovery.UnderMaintenance = 1;
    standIn.web.Restore(StandIn::DiscoveryPath());
    engine.Advance(0.5s);
    EXPECT_FALSE(app.Shows("ServerErrorMessageBox")) << "answers that come too late are not read";
    EXPECT_EQ(Times("Connecting"), 1);
}

TEST_F(Discovery, AnEndpointThatFailsOrMakesNoSenseIsLeftAtOnce)
{
    // Each reply fails in its own way: a 503 whose body is ignored, text that is not JSON, JSON
    // without addresses, and an address list with no usable entry. In the last, a host lacks its
    // port, a port is not a number or exceeds 65,535, or the host is empty. UnderMaintenance 2
    // does not count as maintenance.
    const standin::WebReply replies[]{
        {.status = 503, .body = R"({"UnderMaintenance":1})"},
        {.body = "<html>"},
        {.body = "null"},
        {.body = "{}"},
        {.body = R"({"IP":[],"UnderMaintenance":2})"},
        {.body = R"({"IP":[null,"host","host:port","host:70000",":2020"]})"},
    };
    for (const auto& reply : replies) {
        standIn.web.Answer(StandIn::DiscoveryPath(0), reply);
        StartAfresh();
        EXPECT_TRUE(NetworkManager::IsConnected()) << reply.body.data();
        EXPECT_TRUE(engine.Logged("currentAppServerIndex:0 >FAIL"));
    }
    // Requests add up over the restarts, so this means one question to the second endpoint for
    // each reply.
    EXPECT_EQ(Asked(1), std::size(replies));
}

TEST_F(Discovery, WithEveryEndpointFailingOrNoneAtAllTheKeptAddressIsUsedAtOnce)
{
    RememberTheHub();
    standIn.web.Fail(StandIn::DiscoveryPath());
    StartAfresh();
    // No time is advanced here, so failed endpoints do not cost the five seconds that silent ones
    // do.
    EXPECT_TRUE(NetworkManager::IsConnected());

    app.settings["AppServers"] = QJsonValue(QJsonValue::Array);
    StartAfresh();
    EXPECT_TRUE(NetworkManager::IsConnected());
}

TEST_F(Discovery, AnAddressThatDoesNotAuthenticateInTimeIsLeftForTheNext)
{
    standin::FramedServer silent;
    // The server accepts the connection but does not answer the registration, so the address looks
    // alive until its ten seconds are over.
    silent.Hold<RegisterArgs>();
    standIn.discovery.IP = {silent.Address(), hub.Address()};
    StartApp();

    engine.Advance(9.9s);
    EXPECT_EQ(silent.ConnectionCount(), 1);
    EXPECT_EQ(hub.ConnectionCount(), 0);
    // Captured from just before the switch, the output shows the old connection being closed
    // before the new one is opened.
    internal::CaptureStdout();
    engine.Advance(0.2s);
    EXPECT_THAT(internal::GetCapturedStdout(),
                HasSubstr("Disconnecting...\nOn Disconnected\nConnecting to " + hub.Address().toStdString()));
    EXPECT_TRUE(engine.Logged(AddressLine(1)));
    engine.Advance(11s);

    EXPECT_TRUE(IsInMainScene());
    EXPECT_EQ(silent.ConnectionCount(), 0);
    // The switch is the client's own doing, so it is not announced as a lost connection.
    EXPECT_EQ(Times("Disconnected"), 0);
    EXPECT_FALSE(engine.Logged("Connection_OnDisconnected"));
    EXPECT_EQ(SavedPort(), hub.Port());
}

TEST_F(Discovery, TheSwitchToTheNextAddressCancelsAPendingReconnect)
{
    standin::FramedServer flaky;
    flaky.Hold<RegisterArgs>();
    standIn.discovery.IP = {flaky.Address(), hub.Address()};
    StartApp();
    // Half a second before the switch at ten seconds, the drop leaves a reconnect pending. If it
    // survived the switch, the hub would see a second registration.
    engine.Advance(9.5s);

    flaky.DropConnections();
    engine.Advance(5s);

    EXPECT_TRUE(IsInMainScene());
    EXPECT_EQ(hub.Received<RegisterArgs>().size(), 1);
}

TEST_F(Discovery, MaintenanceShowsTheServersMessageAndNeverConnects)
{
    // With a kept address at hand, the silence below shows that maintenance also rules out the
    // fallback.
    RememberTheHub();
    // An address in the reply is still taken up, though maintenance needs none.
    const std::pair<List<Text>, QStringList> replies[]{
        {{hub.Address()}, {">> >> >> >> >> currentAppServerIndex:0 >SUCCESS", AddressLine(0)}},
        {{}, {">> >> >> >> >> currentAppServerIndex:0 >SUCCESS"}},
    };
    for (const auto& [addresses, lines] : replies) {
        standIn.discovery = {.IP = addresses, .UnderMaintenance = 1, .Message = "<b>Back</b> at noon"};
        StartAfresh();
        EXPECT_EQ(engine.log.filter(">> >>").mid(1), lines);
        const QString usualText = app.TextOf("ServerErrorMessageBox/text");
        EXPECT_NE(usualText, "");
        EXPECT_NE(usualText, standIn.discovery.Message);

        // The box opens with a built-in text and changes to the server's message after one second.
        engine.Advance(0.9s);
        EXPECT_EQ(app.TextOf("ServerErrorMessageBox/text"), usualText);
        engine.Advance(0.2s);
        EXPECT_EQ(app.TextOf("ServerErrorMessageBox/text"), standIn.discovery.Message);
        engine.Advance(1min);
        EXPECT_THAT(heard, IsEmpty());
    }

    app.Tap("ServerErrorMessageBox/button");
    EXPECT_TRUE(app.HasQuit());
}

} // namespace
