#include "PeerFixture.h"

#include "messages/hub/Session.h"

#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>

#include <cstdlib>

using namespace nimbo;
using namespace testing;

namespace {

class Tls : public PeerFixture {
protected:
    void SetUp() override
    {
        // Not through QProcess, whose way of forking ThreadSanitizer does not survive.
        const QString command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 "
                                "-subj /CN=hub.test -addext subjectAltName=DNS:hub.test -keyout '%1' -out '%2'";
        ASSERT_EQ(std::system(qPrintable(command.arg(key, certificate))), 0);

        QFile keyFile(key);
        ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
        QSslConfiguration configuration;
        configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
        configuration.setLocalCertificateChain(QSslCertificate::fromPath(certificate));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        tlsServer.setSslConfiguration(configuration);
        ASSERT_TRUE(tlsServer.listen(QHostAddress::LocalHost));
    }

    void Handshake(const QString& serverName, const QString& trusted)
    {
        const platform::Settings tls(
            {{"UseSSL", true}, {"TlsServerName", serverName}, {"TlsTrustedCertificates", trusted}});
        MakeConnection(tlsServer.serverPort());
        Connect();
    }

    QTemporaryDir folder;
    QString key = folder.filePath("key.pem");
    QString certificate = folder.filePath("certificate.pem");
    QSslServer tlsServer;
};

TEST_F(Tls, AGoodCertificateCarriesRequestsAndReplies)
{
    Handshake("hub.test", certificate);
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
    const std::pair<QString, QString> rows[]{
        {"other.test", certificate},
        {"", certificate},
        {"hub.test", ""},
        {"hub.test", folder.filePath("missing.pem")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE((row.first + ' ' + row.second).toStdString());
        EXPECT_THAT(Printed([&] { Handshake(row.first, row.second); }), HasSubstr("Connection failed : "));
        EXPECT_THAT(heard, ElementsAre("failed"));
    }
}

TEST_F(Tls, ASilentServerTimesOutAfterFiveSeconds)
{
    const platform::Settings tls({{"UseSSL", true}, {"TlsTrustedCertificates", certificate}});
    MakeConnection(server.serverPort());
    Connect();
    engine.Advance(4.9s);
    EXPECT_THAT(heard, IsEmpty());

    EXPECT_EQ(Printed([this] { engine.Advance(0.2s); }), "Connection Timout\n");
    EXPECT_THAT(heard, ElementsAre("failed"));
}

} // namespace
