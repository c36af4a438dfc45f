#pragma once

#include "engine/Job.h"
#include "platform/texts/TextMessages.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QUrl>

namespace platform {

// On a desktop the phone is the stand-in's: while listening, it asks every second at the setting PhoneTextsUrl, with
// the key PhoneTextsKey, for the messages sent to the number since shortly before listening began. It stops by itself
// after ten minutes, when any code would have expired. Without the setting it hears nothing.
class LocalTextMessages final : public QObject, public TextMessages {
public:
    void Listen(const QString& phone) override;
    void StopListening() override;

private:
    void Ask();
    void Take(const QByteArray& body);

    JobHandle m_next;
    QDateTime m_until;
    QUrl m_address;
    QString m_phone;
    qint64 m_since = 0; // milliseconds since the epoch
    QSet<int> m_delivered;
    bool m_asking = false;
};

} // namespace platform
