#pragma once

#include "engine/SceneObject.h"
#include "shell/reminders/AndroidLocalNotif.h"

#include <memory>

enum class LocalNotificationType { WeelOfFortune = 100 };

// A reminder that waits to be scheduled when the app leaves the foreground.
struct LocalNotificationHelper {
    int id = 0;
    LocalNotificationType type{};
    QString header;
    QString body;
    QDateTime dateTimeToNotify;
};

// The reminders that call the player back. They are scheduled when the app leaves the foreground, and all are cancelled
// when it returns. The static functions do nothing while there is no instance.
class LocalNotificationManager : public SceneObject {
public:
    static inline LocalNotificationManager* Instance = nullptr;

    static constexpr int notShowingUp24NotifId = 24;
    static constexpr int notShowingUp48NotifId = 25;
    static constexpr int notShowingUp7DaysNotifId = 26;
    static constexpr int dailyMissionNotifId = 30;

    // Schedules the saved reminders and the three for a player who stays away. For the quit window, too.
    static void SetNotifs();
    // Schedules at once, for three hours before the daily missions reset. It is not saved.
    static void SetDailyMissionNotif();
    // Saves a reminder for the next free spin, in place of the one before.
    static void SetWheelOfFortuneNotif(const QDateTime& readyTime);

    static void CreateNotification(int id, Seconds delay, const QString& header, const QString& body);

private:
    void OnCreated() override;
    static void SetNotShowingUpNotifs();

    std::unique_ptr<ILocalNotif> notificationService = std::make_unique<AndroidLocalNotif>();
    std::vector<LocalNotificationHelper> savedNotifications;
    Publication<LocalNotificationManager> m_publication{Instance, this};
};
