#pragma once

#include "platform/texts/TextMessages.h"

#include <QObject>
#include <QSet>
#include <QUrl>

class QTimer;

namespace platform {

// On a desktop the phone is the stand-in's: while listening, it asks every second at the setting PhoneTextsUrl, with
// the key PhoneTextsKey, for the messages sent to the number since shortly before listening began. Without the setting
// it hears nothing.
class LocalTextMessages final : public QObject, public TextMessages {
public:
    LocalTextMessages();

    void Listen(const QString& phone) override;
    void StopListening() override;

private:
    void Ask();
    void Take(const QByteArray& body);

    QTimer* m_timer;
    QUrl m_address;
    QString m_phone;
    qint64 m_since = 0; // milliseconds since the epoch
    QSet<int> m_delivered;
    bool m_asking = false;
};

} // namespace platform
