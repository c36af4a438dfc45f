#include "shell/reminders/LocalNotificationManager.h"

#include "messages/hub/Missions.h"
#include "platform/Lifecycle.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

namespace {

constexpr Seconds LastCallForMissions = 3h;

Seconds TimeUntil(const QDateTime& moment)
{
    return std::chrono::milliseconds(Clock::Instance->UtcNow().msecsTo(moment));
}

} // namespace

void LocalNotificationManager::OnCreated()
{
    // A player who starts the app has come back, too.
    notificationService->CancelAllNotifications();

    connect(platform::Lifecycle::Instance, &platform::Lifecycle::PauseChanged, this, [this](bool isPaused) {
        if (isPaused)
            SetNotifs();
        else
            notificationService->CancelAllNotifications();
    });
}

void LocalNotificationManager::SetNotifs()
{
    if (!Instance)
        return;
    for (const LocalNotificationHelper& saved : Instance->savedNotifications) {
        if (const Seconds delay = TimeUntil(saved.dateTimeToNotify); delay > 0s)
            CreateNotification(saved.id, delay, saved.header, saved.body);
    }
    SetNotShowingUpNotifs();
}

void LocalNotificationManager::SetNotShowingUpNotifs()
{
    const QString header = Texts::Get("Game_Name");
    CreateNotification(notShowingUp24NotifId, 24h, header, Texts::Get("local_notif1"));
    CreateNotification(notShowingUp48NotifId, 48h, header, Texts::Get("local_notif2") + " 🙂");
    CreateNotification(notShowingUp7DaysNotifId, std::chrono::days(7), header, Texts::Get("local_notif3") + " ❤️");
}

void LocalNotificationManager::SetDailyMissionNotif()
{
    if (!NetworkManager::Instance || !NetworkManager::Instance->InitialDailyMissions)
        return;
    const Seconds delay = Seconds(NetworkManager::Instance->InitialDailyMissions->RemainTime) - LastCallForMissions;
    if (delay > 0s) {
        CreateNotification(dailyMissionNotifId, delay, Texts::Get("Daily_Mission"),
                           Texts::Get("local_notif_daily_mission") + " 💰");
    }
}

void LocalNotificationManager::SetWheelOfFortuneNotif(const QDateTime& readyTime)
{
    if (!Instance || TimeUntil(readyTime) <= 0s)
        return;
    constexpr auto Wheel = LocalNotificationType::WeelOfFortune;
    std::erase_if(Instance->savedNotifications, [](const auto& saved) { return saved.type == Wheel; });
    Instance->savedNotifications.push_back({.id = static_cast<int>(Wheel),
                                            .type = Wheel,
                                            .header = Texts::Get("Game_Name"),
                                            .body = Texts::Get("local_notif_wheel") + " 💰",
                                            .dateTimeToNotify = readyTime.toUTC()});
}

void LocalNotificationManager::CreateNotification(int id, Seconds delay, const QString& header, const QString& body)
{
    if (Instance)
        Instance->notificationService->CreateNotification(id, delay, header, body);
}
