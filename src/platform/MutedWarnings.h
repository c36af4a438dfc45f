#pragma once

#include <QtGlobal>

namespace platform {

// Silences Qt while it lives, for the start of a module that warns about things which are no fault for us.
class MutedWarnings {
public:
    MutedWarnings() = default;
    ~MutedWarnings() { qInstallMessageHandler(m_handler); }
    Q_DISABLE_COPY_MOVE(MutedWarnings)

private:
    QtMessageHandler m_handler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
};

} // namespace platform
