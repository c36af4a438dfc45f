#include "platform/texts/LocalTextMessages.h"

#include "engine/Clock.h"
#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "platform/Http.h"
#include "platform/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

constexpr Seconds AskEvery = 1s;
constexpr int ListenSeconds = 600;
// A code that was sent as the listening began still counts.
constexpr qint64 EarlierMs = 5000;

} // namespace

void LocalTextMessages::Listen(const QString& phone)
{
    const QString url = Settings::Instance ? Settings::Instance->GetString("PhoneTextsUrl") : QString();
    if (url.isEmpty())
        return;
    m_address = QUrl(url);
    if (phone != m_phone)
        m_delivered.clear();
    m_phone = phone;
    const QDateTime now = Clock::Instance->UtcNow();
    m_since = now.toMSecsSinceEpoch() - EarlierMs;
    m_until = now.addSecs(ListenSeconds);
    Ask();
}

void LocalTextMessages::StopListening()
{
    m_next.Cancel();
    m_phone.clear();
}

void LocalTextMessages::Ask()
{
    if (m_asking || m_phone.isEmpty() || !Http::Instance)
        return;
    if (Clock::Instance->UtcNow() > m_until) {
        StopListening();
        return;
    }
    m_asking = true;
    const QByteArray key = Settings::Instance->GetString("PhoneTextsKey").toUtf8();
    const QByteArray asked = QJsonDocument(QJsonObject{{"to", m_phone}, {"since", QString::number(m_since)}})
                                 .toJson(QJsonDocument::Compact);
    Http::Instance->Post(m_address, {{"authorization", "key=" + key}, {"content-type", "application/json"}}, asked,
                         this, [this](const HttpResponse& response) {
                             m_asking = false;
                             if (response.Succeeded())
                                 Take(response.body);
                             else
                                 Log::Warning("[LocalTextMessages] The phone cannot be read: " + response.error);
                             if (!m_phone.isEmpty()) {
                                 m_next.Cancel();
                                 m_next = CallAfter(this, AskEvery, [this] { Ask(); });
                             }
                         });
}

void LocalTextMessages::Take(const QByteArray& body)
{
    for (const QJsonValue& value : QJsonDocument::fromJson(body).array()) {
        const QJsonObject text = value.toObject();
        const int number = text["number"].toInt();
        if (m_phone.isEmpty() || m_delivered.contains(number))
            continue;
        m_delivered.insert(number);
        Received.Raise(text["body"].toString());
    }
}

} // namespace platform
