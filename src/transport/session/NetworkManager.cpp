/*
 * Starts and ends the session, and gives the rest of the game a way to its state. Creation leads
 * into the search for a server, whose connection then runs the sign-in chain that fills ActiveUser
 * and Configs. The VIP questions at the end are answered from those two, so they can be asked only
 * once both have arrived.
 */
#include "transport/session/NetworkManager.h"

#include "engine/SceneManager.h"
#include "messages/hub/Resources.h"
#include "messages/hub/ShopConfiguration.h"
#include "platform/Lifecycle.h"
#include "transport/hub/ServerConnection.h"

namespace {

bool IsVip()
{
    return NetworkManager::ActiveUser->Resource->IsVip();
}

const nimbo::GameConfigs::VIPAccountInfo& VipPerks()
{
    return *NetworkManager::Configs->Configs->VIPAccountInfos;
}

} // namespace

void NetworkManager::OnCreated()
{
    // The earlier session goes before this one begins its search, because OnDestroyed empties
    // fields that the two share.
    if (m_predecessor)
        m_predecessor->Destroy();
    SceneManager::Instance->KeepAcrossScenes(this);

    connect(platform::Lifecycle::Instance, &platform::Lifecycle::FocusChanged, this, [](bool hasFocus) {
        if (!hasFocus)
            SavePlayerData();
    });
    StartRoutine(this, TryToGetServerIp());
}

void NetworkManager::OnDestroyed()
{
    // The connection goes first. Its queue is dropped with it, so no late reply can refill the
    // fields cleared below.
    _connection.reset();
    isConnected = false;
    // Set directly and not through Report, so listeners are not told.
    CurrentServerState = ServerStatusMessage::Disconnected;
    ActiveUser = {};
    Configs = {};
    invitedUsers = {};
    Leagues = {};
    Marathons = {};
    GiftEvens = {};
    ZurEvens = {};
    nextWatchAdTimeInFreeCoin = {};
}

void NetworkManager::Report(ServerStatusMessage state)
{
    // Stored before the event, so a listener that reads CurrentServerState sees the state it was
    // told of.
    CurrentServerState = state;
    ServerStatusUpdate.Raise(state);
}

// The session owns the wait, so that it goes on while the action's owner is hidden.
void NetworkManager::DoSomethingAfterConnected(Callback<> action)
{
    StartRoutine(Instance, RunWhenConnected(std::move(action)));
}

Routine NetworkManager::RunWhenConnected(Callback<> action)
{
    co_await WaitWhile([] { return !IsConnected(); });
    action();
}

void NetworkManager::GetConfig(Reply<nimbo::GetGameConfigsRes> onSucceeded, const Callback<>& onFailed)
{
    // Without a connection neither callback is run.
    if (_connection)
        _connection->GetGameConfigs(std::move(onSucceeded), onFailed);
}

void NetworkManager::PingServer(Reply<nimbo::PingRes> reply)
{
    if (_connection)
        _connection->SendPingServer(std::move(reply));
}

bool NetworkManager::HasMoreWinRewardOfVip()
{
    // The perks are looked up only for a VIP, so for other players this works before the configs
    // arrive. The two bonus methods below need the configs for everyone.
    return IsVip() && VipPerks().MoreCoinPercentInWin > 0;
}

int NetworkManager::GetWinVipBonusValue(int coin)
{
    return VipPerks().WinBonus(coin, IsVip());
}

int NetworkManager::GetPurchaseVipBonusValue(int coin)
{
    return VipPerks().PurchaseBonus(coin, IsVip());
}
