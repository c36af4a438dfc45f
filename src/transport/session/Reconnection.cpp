// How the session makes a connection, and makes another when that one fails or drops.

#include "engine/Log.h"
#include "transport/hub/ServerConnection.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr Seconds PauseAfterDrop = 1.5s;
constexpr Seconds PauseAfterFailure = 0.5s;

} // namespace

void NetworkManager::TryConnect()
{
    m_reconnect.Cancel();
    Log::Info("Connection_TryConnect");
    Report(ServerStatusMessage::Connecting);

    // The connection that this replaces closes without a word, and so starts no reconnect of its own.
    _connection = std::make_unique<ServerConnection>(SERVER_ADDRESS, SERVER_PORT);
    _connection->DrainFor(this);
    AddServerListeners();
    _connection->Connect();
}

void NetworkManager::AddServerListeners()
{
    _connection->OnConnected.Subscribe(this, &NetworkManager::Connection_OnConnected);
    _connection->OnDisconnected.Subscribe(this, &NetworkManager::Connection_OnDisconnected);
    _connection->OnConnectionFailed.Subscribe(this, &NetworkManager::Connection_OnConnectionFailed);
    HookRelays(*_connection, this);
}

void NetworkManager::RemoveServerListeners()
{
    _connection->OnConnected.Unsubscribe(this);
    _connection->OnDisconnected.Unsubscribe(this);
    _connection->OnConnectionFailed.Unsubscribe(this);
    UnhookRelays(*_connection, this);
}

void NetworkManager::Connection_OnDisconnected()
{
    isConnected = false;
    SessionEvents::Interrupted.Raise();
    Log::Info("Connection_OnDisconnected");
    ReconnectAfter(PauseAfterDrop);
    SessionEvents::ConnectionLost.Raise();
}

void NetworkManager::Connection_OnConnectionFailed()
{
    isConnected = false;
    Log::Info("Connection_OnConnectionFailed");
    ReconnectAfter(PauseAfterFailure);
}

void NetworkManager::ReconnectAfter(Seconds delay)
{
    Report(ServerStatusMessage::Disconnected);
    RemoveServerListeners();
    m_reconnect = StartRoutine(this, WaitAndTryConnect(delay));
}

Routine NetworkManager::WaitAndTryConnect(Seconds delay)
{
    Log::Info("Connection_WaitAndTryConnect");
    co_await Wait(delay);
    TryConnect();
}
