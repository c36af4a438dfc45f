#include "shell/push/FirebaseManager.h"

#include "engine/Log.h"
#include "platform/UrlOpener.h"
#include "platform/push/PushMessaging.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/push/PushNotice.h"
#include "transport/hub/ApplicationInfo.h"
#include "transport/session/NetworkManager.h"

#include <QRegularExpression>

using platform::PushMessage;
using platform::PushMessaging;

namespace {

// The rest of a link may hold a token or someone's address.
QString LinkForLog(const QString& link)
{
    const QString scheme = platform::UrlOpener::SchemeForLog(link);
    return scheme.isEmpty() ? "<link>" : "<" + scheme + " link>";
}

// Anyone who has the device's token writes these values, so only a number is logged as it stands: a place or a code
// that is none may be an address as well.
QString DataForLog(const QString& key, const QString& value)
{
    static const QRegularExpression number(QRegularExpression::anchoredPattern("-?[0-9]{1,12}"));
    if (key == "link" || key.startsWith("link_"))
        return LinkForLog(value);
    return number.match(value).hasMatch() ? value : QString("<%1 characters>").arg(value.size());
}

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
        Log::Info("link: " + LinkForLog(message.link));
    if (!message.data.isEmpty())
        Log::Info("data:");
    for (const auto& [key, value] : message.data.asKeyValueRange())
        Log::Info("  " + key + ": " + DataForLog(key, value));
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

QString StoreLinkKey()
{
    using enum Tellmark::BuildSystem::MARKET;
    for (const auto& [market, key] :
         {std::pair(Bazaar, "link_bazaar"), {GooglePlay, "link_google"}, {Myket, "link_myket"}}) {
        if (market == ApplicationInfo::market)
            return key;
    }
    return {};
}

// In the order they open: the general link only when the message names no place, then the link for the build's store.
QStringList LinksOf(const PushMessage& message)
{
    QStringList links;
    if (!message.data.contains("place") && message.data.contains("link"))
        links << message.data["link"];
    if (const QString store = StoreLinkKey(); !store.isEmpty() && message.data.contains(store))
        links << message.data[store];
    return links;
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
    if (const QStringList links = LinksOf(message); !links.isEmpty())
        OfferLinks(message, links);
}

// Whoever has this device's token can send it a push, so a link opens only when the player chooses its notification:
// a tap in the tray, or on the strip when it comes while the app is running. One that comes before the main scene
// waits for the strip.
void FirebaseManager::OfferLinks(const PushMessage& message, const QStringList& links)
{
    if (message.tapped) {
        for (const QString& link : links)
            platform::UrlOpener::Instance->Open(link);
    } else if (!message.notification) {
        Log::Info("Left the links of a push message that shows nothing");
    } else {
        StartRoutine(this, ShowOnTheStrip(message.notification->title, message.notification->body, links));
    }
}

Routine FirebaseManager::ShowOnTheStrip(QString title, QString body, QStringList links)
{
    co_await WaitWhile([] { return !BannerNotificationManager::instance; });
    BannerNotificationManager::instance->NewNotice<PushNotice>(std::move(title), std::move(body), std::move(links));
}
