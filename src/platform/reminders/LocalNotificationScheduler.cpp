/*
 * Keeps reminders as JSON entries with an absolute due time, and holds one delayed call for the
 * soonest of them. Scheduling stores an entry, renews that call and writes the file; when the call
 * fires, the due entries are taken out and shown, and the wait and the file are renewed.
 * Construction reads the file back and drops what is already due. The tray numbers belong to the
 * process, not to one scheduler.
 */
#include "platform/reminders/LocalNotificationScheduler.h"

#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "platform/DesktopBus.h"

#include <QJsonDocument>

namespace platform {
namespace {

const QString Tray = "org.freedesktop.Notifications";

// The desktop's numbers for what this process has put in its tray.
QList<uint> inTray;

// Zero for an entry that is damaged.
Seconds TimeLeft(const QJsonValue& entry)
{
    // A date that cannot be read is invalid, and msecsTo then gives 0, so the entry counts as due
    // and leaves the schedule at the next TakeDue.
    const QDateTime due = QDateTime::fromString(entry["due"].toString(), Qt::ISODateWithMs);
    return std::chrono::milliseconds(Clock::Instance->UtcNow().msecsTo(due));
}

} // namespace

void ShowOnDesktop(const QString& title, const QString& message, bool sound)
{
    constexpr uint ReplacesNone = 0;
    constexpr int DefaultTimeout = -1;
    // The message is escaped because a notification's body may be read as markup, while its title
    // is plain text.
    TellDesktop(Tray, "Notify",
                {"Pimora", ReplacesNone, "appointment-soon", title, message.toHtmlEscaped(), QStringList(),
                 QVariantMap{{"suppress-sound", !sound}}, DefaultTimeout},
                [](const QVariant& number) { inTray << number.toUInt(); });
}

LocalNotificationScheduler::LocalNotificationScheduler(Folder folder, Show show)
    : m_folder(std::move(folder))
    , m_show(std::move(show))
{
    try {
        m_schedule = QJsonDocument::fromJson(m_folder.Read(File).value_or(QByteArray())).object();
    } catch (const Failure& failure) {
        Log::Exception(failure);
    }
    // Has to come before WaitForNext, which would otherwise wait for an overdue entry and show it.
    TakeDue();
    WaitForNext();
}

void LocalNotificationScheduler::Schedule(const Notification& notification)
{
    // An absolute time still holds after a restart: a delay of 90 s set at 12:00:00 is stored as
    // 12:01:30.
    const QDateTime due = Clock::Instance->UtcNow().addMSecs(qRound64(notification.delay / 1ms));
    m_schedule[QString::number(notification.id)] = QJsonObject{{"due", due.toString(Qt::ISODateWithMs)},
                                                               {"title", notification.title},
                                                               {"message", notification.message},
                                                               {"sound", notification.sound}};
    // Comes before Save, which may throw: the reminder is then still shown if the app keeps
    // running.
    WaitForNext();
    Save();
}

void LocalNotificationScheduler::CancelAll()
{
    m_schedule = {};
    m_wait.Cancel();
    m_folder.Remove(File);
}

void LocalNotificationScheduler::ClearTray()
{
    for (const uint number : std::exchange(inTray, {}))
        TellDesktop(Tray, "CloseNotification", {number});
}

QList<QJsonObject> LocalNotificationScheduler::TakeDue()
{
    QList<QJsonObject> due;
    // The keys are a copy, so entries can be taken out during the loop.
    for (const QString& id : m_schedule.keys()) {
        if (TimeLeft(m_schedule.value(id)) <= 0s)
            due << m_schedule.take(id).toObject();
    }
    return due;
}

void LocalNotificationScheduler::ShowDue()
{
    for (const QJsonObject& entry : TakeDue())
        m_show(entry["title"].toString(), entry["message"].toString(), entry["sound"].toBool());
    WaitForNext();
    // This runs from the delayed call, so a failure is logged here. The file then still lists what
    // was shown, and the next start drops it as overdue.
    try {
        Save();
    } catch (const Failure& failure) {
        Log::Exception(failure);
    }
}

void LocalNotificationScheduler::WaitForNext()
{
    m_wait.Cancel();
    if (m_schedule.isEmpty())
        return;
    Seconds soonest = Seconds::max();
    for (const QJsonValue entry : std::as_const(m_schedule))
        soonest = std::min(soonest, TimeLeft(entry));
    m_wait = CallAfter(this, soonest, [this] { ShowDue(); });
}

void LocalNotificationScheduler::Save() const
{
    m_folder.Write(File, QJsonDocument(m_schedule).toJson());
}

} // namespace platform
