#pragma once

#include "engine/Job.h"
#include "platform/Folder.h"
#include "platform/reminders/NotificationScheduler.h"

#include <QJsonObject>

#include <functional>

namespace platform {

void ShowOnDesktop(const QString& title, const QString& message, bool sound);

// Keeps the schedule in a file and shows what falls due while the app runs. What fell due while it did not is dropped:
// the player who was to be called back is here.
class LocalNotificationScheduler final : public QObject, public NotificationScheduler {
public:
    using Show = std::function<void(const QString& title, const QString& message, bool sound)>;

    static inline const QString File = "reminders.json";

    explicit LocalNotificationScheduler(Folder folder, Show show = ShowOnDesktop);

    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    void ClearTray() override;

private:
    QList<QJsonObject> TakeDue();
    void ShowDue();
    void WaitForNext();
    void Save() const;

    Folder m_folder;
    Show m_show;
    QJsonObject m_schedule; // by identifier
    JobHandle m_wait;
};

} // namespace platform
