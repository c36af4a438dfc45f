/*
 * Turns each analytics call into a JSON object and appends it to a file in the given folder.
 * Start, SetUserId and SetDimension write nothing themselves: they fill a shared context that goes
 * out with each later event. The Send methods and SetPushToken all end in Write, which stamps the
 * event, makes room and appends the line.
 */
#include "platform/analytics/LocalAnalytics.h"

#include "engine/Clock.h"

#include <QFile>
#include <QJsonDocument>

#include <array>

namespace platform {

LocalAnalytics::LocalAnalytics(Folder folder)
    : m_folder(std::move(folder))
{
}

void LocalAnalytics::Start(const QString& build)
{
    m_context["build"] = build;
}

void LocalAnalytics::SetUserId(const QString& id)
{
    m_context["user"] = id;
}

void LocalAnalytics::SetDimension(int number, const QString& value)
{
    m_context[QString("dimension%1").arg(number)] = value;
}

void LocalAnalytics::SendDesign(const QString& id, std::optional<double> value)
{
    QJsonObject event{{"id", id}};
    // An event without a value has no such key, which keeps it apart from one whose value is 0.
    if (value)
        event["value"] = *value;
    Write("design", event);
}

void LocalAnalytics::SendResource(const ResourceFlow& resource)
{
    Write("resource", {{"flow", resource.flow == Flow::Source ? "source" : "sink"},
                       {"currency", resource.currency},
                       {"amount", resource.amount},
                       {"itemType", resource.itemType},
                       {"itemId", resource.itemId}});
}

void LocalAnalytics::SendError(Severity severity, const QString& message)
{
    // In the order of Severity, whose number is the index here.
    constexpr std::array Names{"info", "error", "critical"};
    Write("error", {{"severity", Names.at(static_cast<std::size_t>(severity))}, {"message", message}});
}

void LocalAnalytics::SendVideoAdReward(const QString& network, const QString& placement)
{
    Write("videoAdReward", {{"network", network}, {"placement", placement}});
}

// The file is a log like any other, so the token itself stays out of it.
void LocalAnalytics::SetPushToken(const QString& /*token*/)
{
    Write("pushToken", {});
}

void LocalAnalytics::SendAttributionEvent(const QString& /*eventToken*/)
{
    Write("attributionEvent", {});
}

void LocalAnalytics::Write(const QString& category, QJsonObject event)
{
    event["category"] = category;
    event["time"] = Clock::Instance->UtcNow().toString(Qt::ISODateWithMs);
    event["context"] = m_context;
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    // Game pages name their own events.
    if (line.size() > FileLimit)
        throw Failure("an analytics event is too long");

    QFile file(m_folder.PathOf(File));
    // The size on disk, which is 0 for a missing file. With 524,000 bytes in the file, a line of
    // 288 still fits the limit of 524,288, and one of 289 starts a new file.
    if (file.size() + line.size() > FileLimit) {
        // QFile::rename does not replace an existing file, so the old one has to go first. If the
        // rename fails all the same, the full file is dropped to keep within the limit.
        m_folder.Remove(PreviousFile);
        if (!QFile::rename(file.fileName(), m_folder.PathOf(PreviousFile)))
            m_folder.Remove(File);
    }
    // Unbuffered, so that a full disk shows in the result of write and not at some later flush.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner)
        || file.write(line) != line.size())
        throw Failure(QString("cannot write %1: %2").arg(file.fileName(), file.errorString()));
}

} // namespace platform
