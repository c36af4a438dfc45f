#pragma once

#include "platform/Folder.h"
#include "platform/analytics/Analytics.h"

#include <QJsonObject>

namespace platform {

// Writes each event as one line of JSON. A full file becomes the previous one, so the two never take more than twice
// the limit. A storage error throws Failure.
class LocalAnalytics final : public Analytics {
public:
    static inline const QString File = "analytics.jsonl";
    static inline const QString PreviousFile = "analytics.1.jsonl";
    static constexpr qint64 FileLimit = 512 * 1024;

    explicit LocalAnalytics(Folder folder);

    void Start(const QString& build) override;
    void SetUserId(const QString& id) override;
    void SetDimension(int number, const QString& value) override;

    void SendDesign(const QString& id, std::optional<double> value) override;
    void SendResource(const ResourceFlow& resource) override;
    void SendError(Severity severity, const QString& message) override;
    void SendVideoAdReward(const QString& network, const QString& placement) override;

    void SetPushToken(const QString& token) override;
    void SendAttributionEvent(const QString& eventToken) override;

private:
    void Write(const QString& category, QJsonObject event);

    Folder m_folder;
    QJsonObject m_context;
};

} // namespace platform
