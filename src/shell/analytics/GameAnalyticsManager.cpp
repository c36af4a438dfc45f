/*
 * Turns the app's events into calls on the platform's analytics client. Each call goes through
 * Guarded, which drops it when there is no manager and catches what the client throws. A failed
 * ordinary event is reported as a critical event; a failure while starting the client, setting the
 * user or push token, or sending such a report goes to the log. OnCreated starts the client and
 * the routine that sends the initial resources once.
 */
#include "shell/analytics/GameAnalyticsManager.h"

#include "engine/Log.h"
#include "messages/hub/Resources.h"
#include "platform/analytics/Analytics.h"
#include "transport/hub/ApplicationInfo.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace {

using platform::Analytics;
using Flow = Analytics::Flow;
using Severity = Analytics::Severity;

const QString Reporter = QStringLiteral("GameAnalyticsScript: ");

bool HasConfiguration()
{
    // Both the holder and the configuration inside it can be null, so both are tested before any
    // use.
    return NetworkManager::Configs && NetworkManager::Configs->Configs;
}

void ToLog(const QString& text)
{
    Log::Error(text);
}

// A failing service never stops the game: what it throws goes to `report`, after the prefix.
void Guarded(const QString& prefix, const std::function<void(Analytics&)>& call,
             void (*report)(const QString&) = GameAnalyticsManager::SendCriticalEvent)
{
    if (!GameAnalyticsManager::Instance)
        return;
    try {
        call(*Analytics::Instance);
    } catch (const std::exception& exception) {
        // With the default report this leads through SendCriticalEvent back into Guarded. That
        // second call reports to the log, so the chain ends after one step.
        report(prefix + QString::fromUtf8(exception.what()));
    }
}

// A failure's report names the operation, where one is given, and its arguments.
void SendFlow(const Analytics::ResourceFlow& flow, const QString& operation = {})
{
    // Drops 0 as well as negative amounts, so a sink takes its amount as a positive number:
    // CoinSink with 5 is sent, with -5 it is not.
    if (flow.amount <= 0)
        return;
    QString prefix;
    // For example, 100 coins from "Extra" and "initialCoin" give "GameAnalyticsScript > coinSource
    // Extra initialCoin 100 ". XpSource names no operation, so its report holds the exception's
    // text alone.
    if (!operation.isEmpty()) {
        prefix = QString("GameAnalyticsScript > %1 %2 %3 %4 ")
                     .arg(operation, flow.itemType, flow.itemId, QString::number(flow.amount));
    }
    Guarded(prefix, [&](Analytics& client) { client.SendResource(flow); });
}

void SendError(Severity severity, const QString& idLabel, const QString& message)
{
    const auto& user = NetworkManager::ActiveUser;
    // Player 42 with the label "PlayerId: " gives "PlayerId: 42", a line break, then the message.
    // Without a signed-in user the message goes alone.
    const QString player = user ? idLabel + QString::number(user->ID) + '\n' : QString();
    const auto send = [&](Analytics& client) { client.SendError(severity, player + message); };
    // ToLog is required here. The default report would come back to SendError, and recurse without
    // end while the client keeps failing.
    Guarded(Reporter, send, ToLog);
}

} // namespace

void GameAnalyticsManager::OnCreated()
{
    const auto start = [this](Analytics& client) {
        // The client starts before the dimension and the first event are sent. If Start throws,
        // the rest is skipped; the later calls guard themselves, so a failure in one does not stop
        // the next.
        client.Start(QString::number(ApplicationInfo::ProtocolVersion));
        StartRoutine(this, SendInitialSources());
        SetDimention2(wire::EnumName(nimbo::Markets(ApplicationInfo::market)));
        InitEvent("Start");
    };
    Guarded("GameAnalyticsScript > Initialize ", start, ToLog);
}

Routine GameAnalyticsManager::SendInitialSources()
{
    // The manager can exist before any configuration does, and the amounts come from the
    // configuration.
    co_await WaitWhile([] { return !HasConfiguration(); });

    const QString sentKey = "gameStartedEvent";
    // Any stored value other than 0 means that the sources were already sent.
    if (DataPersistanceUtility::LoadDataFromPreferences<int>(sentKey) != 0)
        co_return;
    // Stored first: sources that are missing do less harm than sources that are counted twice.
    DataPersistanceUtility::SaveDataToPreferences(1, sentKey);
    // The mark is set even when the configuration has no initial resource. An amount of 0 is
    // dropped by SendFlow without holding back the other one.
    if (const auto initial = NetworkManager::Configs->Configs->InitialResource) {
        TicketSource("Extra", "initialTicket", initial->Ticket);
        CoinSource("Extra", "initialCoin", initial->Coin);
    }
}

void GameAnalyticsManager::DesignEvent(const QString& name, std::optional<double> value)
{
    Guarded(Reporter, [&](Analytics& client) { client.SendDesign(name, value); });
}

void GameAnalyticsManager::TutorialStep(const QString& step)
{
    // Without a configuration the family is unknown, so the step is dropped, not kept for later.
    if (!HasConfiguration())
        return;
    const auto type = NetworkManager::Configs->Configs->TutorialType;
    // The step "Start" becomes "Tutorial:Start" for Default and "Tut_type2:Start" for
    // AllGameAvailable. Any other type sends nothing.
    if (type == nimbo::TutorialTypeItem::Default)
        DesignEvent("Tutorial:" + step);
    else if (type == nimbo::TutorialTypeItem::AllGameAvailable)
        TutorialStepAllGames(step);
}

void GameAnalyticsManager::AdEvent(const QString& network, const QString& placement)
{
    Guarded(Reporter, [&](Analytics& client) { client.SendVideoAdReward(network, placement); });
}

void GameAnalyticsManager::CoinSource(const QString& itemType, const QString& itemId, int amount)
{
    SendFlow({Flow::Source, "Coin", amount, itemType, itemId}, "coinSource");
}

void GameAnalyticsManager::CoinSink(const QString& itemType, const QString& itemId, int amount)
{
    SendFlow({Flow::Sink, "Coin", amount, itemType, itemId}, "coinSink");
}

void GameAnalyticsManager::TicketSource(const QString& itemType, const QString& itemId, int amount)
{
    SendFlow({Flow::Source, "Ticket", amount, itemType, itemId}, "ticketSource");
}

void GameAnalyticsManager::TicketSink(const QString& itemType, const QString& itemId, int amount)
{
    SendFlow({Flow::Sink, "Ticket", amount, itemType, itemId}, "ticketSink");
}

void GameAnalyticsManager::XpSource(const QString& itemType, const QString& itemId, int amount)
{
    SendFlow({Flow::Source, "XP", amount, itemType, itemId});
}

void GameAnalyticsManager::SetDimention1(const QString& segment)
{
    Guarded("GameAnalyticsScript > setDimention1 ", [&](Analytics& client) { client.SetDimension(1, segment); });
}

void GameAnalyticsManager::SetDimention2(const QString& market)
{
    Guarded({}, [&](Analytics& client) { client.SetDimension(2, market); });
}

void GameAnalyticsManager::SetDimention3(int isPayingUser)
{
    // Only exactly 1 counts as paying: 0, 2 and -1 all give "NotPayingUser".
    Guarded({}, [&](Analytics& client) { client.SetDimension(3, isPayingUser == 1 ? "PayingUser" : "NotPayingUser"); });
}

void GameAnalyticsManager::SetCustomUserId(int id)
{
    const auto set = [id](Analytics& client) { client.SetUserId(QString::number(id)); };
    Guarded(Reporter + "SetCustomUserId", set, ToLog);
}

void GameAnalyticsManager::SetPushToken(const QString& token)
{
    const auto set = [&](Analytics& client) { client.SetPushToken(token); };
    Guarded(Reporter + "SetPushToken", set, ToLog);
}

void GameAnalyticsManager::SendCriticalEvent(const QString& message)
{
    SendError(Severity::Critical, "PlayerId: ", message);
}

void GameAnalyticsManager::SendErrorEvent(const QString& message)
{
    SendError(Severity::Error, "PlayerId: ", message);
}

void GameAnalyticsManager::SendInfoEvent(const QString& message)
{
    SendError(Severity::Info, {}, message);
}
