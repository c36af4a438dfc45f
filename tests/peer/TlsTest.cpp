/*
 * Runs the client connection over TLS against a local server with a test certificate. Handshake
 * applies the settings for one attempt, and the tests then check that a matching certificate
 * carries messages, that a mismatch is refused, and that a silent server runs into a time limit.
 */
#include "PeerFixture.h"

#include "driver/TestCertificate.h"
#include "messages/hub/Session.h"

#include <QSslServer>

using namespace nimbo;
using namespace testing;

namespace {

class Tls : public PeerFixture {
protected:
    void SetUp() override
    {
        tlsServer.setSslConfiguration(identity.ForServer());
        ASSERT_TRUE(tlsServer.listen(QHostAddress::LocalHost));
    }

    void Handshake(const QString& serverName, const QString& trusted)
    {
        // Lives only until this method returns, so the connection is both made and connected
        // within it.
        const platform::Settings tls(
            {{"UseSSL", true}, {"TlsServerName", serverName}, {"TlsTrustedCertificates", trusted}});
        MakeConnection(tlsServer.serverPort());
        Connect();
    }

    TestCertificate identity;
    QString certificate = identity.Path();
    QSslServer tlsServer;
};

TEST_F(Tls, AGoodCertificateCarriesRequestsAndReplies)
{
    Handshake("hub.test", certificate);
    // Connect looked for a caller on the plain server, so the socket has to be fetched from the
    // TLS one.
    hub = tlsServer.nextPendingConnection();
    ASSERT_TRUE(hub);
    hub->setSocketOption(QTcpSocket::LowDelayOption, 1);

    SignOut(Noting<LogOutRes>("reply"));
    EXPECT_EQ(HubReceives(), Frame(1, LogOutReq{}));
    hub->write(Frame(-1, LogOutRes{}));
    hub->disconnectFromHost();
    engine.Settle();

    EXPECT_THAT(heard, ElementsAre("connected", "reply", "disconnected"));
}

TEST_F(Tls, AWrongNameOrAnUntrustedCertificateIsRefused)
{
    // Each row differs from the accepted pair in one value, so the refusal can be laid to that
    // value.
    const std::pair<QString, QString> rows[]{
        {"other.test", certificate},
        {"", certificate},
        {"hub.test", ""},
        {"hub.test", certificate + ".missing"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE((row.first + ' ' + row.second).toStdString());
        EXPECT_THAT(Printed([&] { Handshake(row.first, row.second); }), HasSubstr("Connection failed : "));
        EXPECT_THAT(heard, ElementsAre("failed"));
    }
}

TEST_F(Tls, AHandshakeHasTenSecondsOfItsOwn)
{
    const platform::Settings tls({{"UseSSL", true}, {"TlsTrustedCertificates", certificate}});
    // The plain server accepts the connection but never answers the handshake. Silence at 9.9 s
    // shows that the five seconds for connecting no longer apply.
    MakeConnection(server.serverPort());
    Connect();
    engine.Advance(9.9s);
    EXPECT_THAT(heard, IsEmpty());

    EXPECT_THAT(Printed([this] { engine.Advance(0.2s); }), StartsWith("Connection failed : "));
    EXPECT_THAT(heard, ElementsAre("failed"));
}

} // namespace
