// How the wallet's changes become resource flows.

#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/wallet/ResourceManager.h"

namespace {

using SendFlow = void (*)(const QString& itemType, const QString& itemId, int amount);

auto ReportAs(SendFlow source, SendFlow sink)
{
    return [=](const ResourceChange& change) {
        // Amounts come from the hub, and may be anything.
        const qint64 added = change.addedValue;
        // A gain of 50 with a bonus of 10 is a source of 60, and a change of -30 is a sink of 30,
        // without the bonus. A change of 0 becomes a sink of 0, which SendFlow drops.
        const qint64 amount = added > 0 ? added + change.vipBonus : -added;
        const SendFlow send = added > 0 ? source : sink;
        // In 64 bits, negating -2147483648 gives 2147483648, which is held to 2147483647 before
        // narrowing to int.
        send(change.itemType, change.itemId, int(std::min<qint64>(amount, std::numeric_limits<int>::max())));
    };
}

} // namespace

void GameAnalyticsManager::OnActivated()
{
    StartRoutine(this, FollowWallet());
}

void GameAnalyticsManager::OnDeactivated()
{
    if (ResourceManager* wallet = ResourceManager::instance) {
        wallet->OnPlayerCoinChanged.Unsubscribe(this);
        wallet->OnPlayerTicketChanged.Unsubscribe(this);
        wallet->OnPlayerXpIncreased.Unsubscribe(this);
        // Also removes the destroyed connection, so a wallet that ends after deactivation does not
        // start FollowWallet again.
        wallet->disconnect(this);
    }
}

Routine GameAnalyticsManager::FollowWallet()
{
    // Covers both a first start before sign-in and the gap after a wallet is destroyed.
    co_await WaitWhile([] { return !ResourceManager::instance; });

    ResourceManager* wallet = ResourceManager::instance;
    wallet->OnPlayerCoinChanged.Subscribe(this, ReportAs(CoinSource, CoinSink));
    wallet->OnPlayerTicketChanged.Subscribe(this, ReportAs(TicketSource, TicketSink));
    wallet->OnPlayerXpIncreased.Subscribe(
        this, [](const XpIncrement& gain) { XpSource(gain.itemType, gain.itemId, gain.addedValue); });

    // A wallet ends with its scene, and the next sign-in brings another.
    connect(wallet, &QObject::destroyed, this, [this] { StartRoutine(this, FollowWallet()); });
}
