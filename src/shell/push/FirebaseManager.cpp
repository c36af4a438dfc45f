#include "shell/push/FirebaseManager.h"

#include "engine/Log.h"
#include "platform/UrlOpener.h"
#include "platform/push/PushMessaging.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "transport/hub/ApplicationInfo.h"
#include "transport/session/NetworkManager.h"

#include <QRegularExpression>

using platform::PushMessage;
using platform::PushMessaging;

namespace {

void LogMessage(const PushMessage& message)
{
    Log::Info("Received a new message from: " + message.from);
    if (const auto& notification = message.notification) {
        Log::Info("title: " + notification->title);
        Log::Info("body: " + notification->body);
        if (notification->androidChannelId)
            Log::Info("android channel_id: " + *notification->androidChannelId);
    }
    if (!message.from.isEmpty())
        Log::Info("from: " + message.from);
    if (!message.link.isEmpty())
        Log::Info("link: " + message.link);
    if (!message.data.isEmpty())
        Log::Info("data:");
    for (const auto& [key, value] : message.data.asKeyValueRange())
        Log::Info("  " + key + ": " + value);
}

// 0 when the key is absent, and nothing when its value is not a decimal integer: Latin digits after an optional minus,
// with no blank or plus sign, which Qt's own reading would let through.
std::optional<int> ReadNumber(const PushMessage& message, const QString& key)
{
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern("-?[0-9]+"));
    const QString text = message.data.value(key, "0");
    bool fits = false;
    const int number = text.toInt(&fits);
    return fits && decimal.match(text).hasMatch() ? std::optional(number) : std::nullopt;
}

void OpenLink(const PushMessage& message, const QString& key)
{
    if (message.data.contains(key))
        platform::UrlOpener::Instance->Open(message.data[key]);
}

void OpenStoreLink(const PushMessage& message)
{
    using enum Tellmark::BuildSystem::MARKET;
    for (const auto& [market, key] :
         {std::pair(Bazaar, "link_bazaar"), {GooglePlay, "link_google"}, {Myket, "link_myket"}}) {
        if (market == ApplicationInfo::market)
            OpenLink(message, key);
    }
}

} // namespace

void FirebaseManager::Init()
{
    PushMessaging::Instance->GetToken(this, std::bind_front(&FirebaseManager::OnTokenReceived, this));
}

void FirebaseManager::OnStart()
{
    PushMessaging& messaging = *PushMessaging::Instance;
    messaging.TokenReceived.Subscribe(this, &FirebaseManager::OnTokenReceived);
    messaging.MessageReceived.Subscribe(this, &FirebaseManager::OnMessageReceived);
    messaging.CheckDependencies(this, [](const std::optional<QString>& problem) {
        if (problem)
            Log::Info("Could not resolve all Firebase dependencies: " + *problem);
    });
}

// The action is static only because it can come before the main scene. It ends with the app that received it.
void FirebaseManager::OnDestroyed()
{
    UI_Manager::pushNotifAction.reset();
}

void FirebaseManager::OnTokenReceived(const QString& token)
{
    CurrentToken = token;
    StartRoutine(this, SaveToken(token));
    GameAnalyticsManager::SetPushToken(token);
}

Routine FirebaseManager::SaveToken(QString token)
{
    co_await WaitWhile([] { return !NetworkManager::ActiveUser; });
    NetworkManager::DoSomethingAfterConnected({this, [token] { NetworkManager::SaveUserFirebaseToken(token, {}); }});
}

void FirebaseManager::OnMessageReceived(const PushMessage& message)
{
    LogMessage(message);

    const auto place = ReadNumber(message, "place");
    const auto code = ReadNumber(message, "code");
    if (!place || !code) {
        Log::Warning("Ignored a push message whose place or code is not a number");
        return;
    }

    if (message.data.contains("place"))
        UI_Manager::pushNotifAction = {static_cast<PushNotifOnClickPlace>(*place), *code};
    else
        OpenLink(message, "link");
    OpenStoreLink(message);
}
