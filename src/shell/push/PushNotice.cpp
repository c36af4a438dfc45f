#include "shell/push/PushNotice.h"

#include "platform/UrlOpener.h"

PushNotice::PushNotice(QString title, QString body, QStringList links)
    : m_title(std::move(title))
    , m_body(std::move(body))
    , m_links(std::move(links))
{
}

void PushNotice::Clicked()
{
    if (IsLeaving())
        return;
    Disappear();
    for (const QString& link : std::as_const(m_links))
        platform::UrlOpener::Instance->Open(link);
}
