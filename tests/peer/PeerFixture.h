/*
 * Joins a real client connection to a plain local server socket, so tests can read and write raw
 * frames. MakeConnection builds and hooks the client, Connect reaches the server and picks up its
 * socket, and Open does both and insists on success. The helpers settle the engine around each
 * exchange, so results are in before they are checked.
 */
#pragma once

#include "codec/Codec.h"
#include "driver/NetworkPump.h"
#include "platform/Settings.h"
#include "transport/hub/HubPushes.h"
#include "transport/hub/HubRequests.h"
#include "transport/hub/ServerConnection.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <gmock/gmock.h>

inline QByteArray Int32(std::int32_t value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray Frame(int id, const Union<Message>& message)
{
    // The length covers the number and the body but not itself: a body of 18 bytes gives 22, and
    // 26 bytes in all.
    const QByteArray body = wire::Encode(message);
    return Int32(static_cast<int>(body.size()) + 4) + Int32(id) + body;
}

// A hub connection, and a bare socket in the server's place. What the connection reports is noted in `heard`.
class PeerFixture : public testing::Test, public QObject, public HubRequests, public HubPushes {
protected:
    PeerFixture() { EXPECT_TRUE(server.listen(QHostAddress::LocalHost)); }
    // The connection is static and would outlive the fixture, so it goes while the engine and the
    // other members still exist.
    ~PeerFixture() override { _connection.reset(); }

    void MakeConnection(std::uint16_t port, const QString& host = "127.0.0.1")
    {
        heard.clear();
        _connection = std::make_unique<ServerConnection>(host, port);
        _connection->OnConnected.Subscribe(this, [this] { heard.push_back("connected"); });
        _connection->OnConnectionFailed.Subscribe(this, [this] { heard.push_back("failed"); });
        _connection->OnDisconnected.Subscribe(this, [this] { heard.push_back("disconnected"); });
        HookRelays(*_connection, this);
        // Lets queued callbacks run while the engine settles; without it they wait for Update.
        _connection->DrainFor(this);
    }

    void Connect()
    {
        _connection->Connect();
        engine.Settle();
        // Null when nobody reached this server, as after a refused attempt.
        hub = server.nextPendingConnection();
        if (hub)
            hub->setSocketOption(QTcpSocket::LowDelayOption, 1);
    }

    void Open()
    {
        MakeConnection(server.serverPort());
        Connect();
        ASSERT_THAT(std::exchange(heard, {}), testing::ElementsAre("connected"));
    }

    void HubSends(const QByteArray& bytes)
    {
        hub->write(bytes);
        engine.Settle();
    }

    QByteArray HubReceives()
    {
        engine.Settle();
        return hub->readAll();
    }

    template <class Res>
    Reply<Res> Noting(const std::string& name)
    {
        return {this, [this, name](const Record<Res>& res) { heard.push_back(res ? name : name + " null"); }};
    }

    // What the peer writes to standard output during the action.
    std::string Printed(const std::function<void()>& action)
    {
        testing::internal::CaptureStdout();
        action();
        // Settled inside the capture, so text printed by later events is included.
        engine.Settle();
        return testing::internal::GetCapturedStdout();
    }

    TestEngine engine;
    NetworkPump network{engine};
    platform::Settings settings;
    QTcpServer server;
    // Owned by the server that accepted it.
    QTcpSocket* hub = nullptr;
    std::vector<std::string> heard;
};
