/*
 * Polls a web address for the texts sent to one number and raises each new one. Listen records the
 * number and a start time and starts the timer; each request carries both, and the reply is an
 * array of numbered texts. The start time stays fixed until the next Listen, so a reply may repeat
 * earlier texts, and the set of delivered numbers keeps them from being raised twice.
 */
#include "platform/texts/LocalTextMessages.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/Http.h"
#include "platform/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace platform {
namespace {

constexpr auto AskEvery = std::chrono::seconds(1);
// A code that was sent as the listening began still counts.
constexpr qint64 EarlierMs = 5000;

} // namespace

LocalTextMessages::LocalTextMessages()
    : m_timer(new QTimer(this))
{
    m_timer->setInterval(AskEvery);
    connect(m_timer, &QTimer::timeout, this, &LocalTextMessages::Ask);
}

void LocalTextMessages::Listen(const QString& phone)
{
    const QString url = Settings::Instance ? Settings::Instance->GetString("PhoneTextsUrl") : QString();
    if (url.isEmpty())
        return;
    m_address = QUrl(url);
    // The same phone keeps its set, since the new start time reaches 5 seconds back and may bring
    // in a text that was already raised.
    if (phone != m_phone)
        m_delivered.clear();
    m_phone = phone;
    m_since = Clock::Instance->UtcNow().toMSecsSinceEpoch() - EarlierMs;
    m_timer->start();
    Ask();
}

void LocalTextMessages::StopListening()
{
    m_timer->stop();
    // The empty phone also makes Take ignore a reply that is still under way.
    m_phone.clear();
}

void LocalTextMessages::Ask()
{
    // One request runs at a time: while a reply is slow, the timer's ticks pass without asking.
    if (m_asking || m_phone.isEmpty() || !Http::Instance)
        return;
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
                         });
}

void LocalTextMessages::Take(const QByteArray& body)
{
    for (const QJsonValue& value : QJsonDocument::fromJson(body).array()) {
        const QJsonObject text = value.toObject();
        const int number = text["number"].toInt();
        // The phone is checked again for each text, as a handler of Received may stop the
        // listening halfway through the array.
        if (m_phone.isEmpty() || m_delivered.contains(number))
            continue;
        m_delivered.insert(number);
        Received.Raise(text["body"].toString());
    }
}

} // namespace platform
