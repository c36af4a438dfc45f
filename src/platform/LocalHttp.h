#pragma once

#include "platform/Http.h"

#include <QObject>

class QNetworkAccessManager;

namespace platform {

// HTTP over Qt's network stack. Requests still under way end with this object, unanswered.
class LocalHttp final : public QObject, public Http {
    void Send(const HttpRequest& request, OnDone onDone, OnProgress onProgress) override;
    QNetworkAccessManager& Network();

    QNetworkAccessManager* m_network = nullptr;
};

} // namespace platform
