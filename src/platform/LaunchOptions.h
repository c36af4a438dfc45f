#pragma once

#include "platform/Failure.h"
#include "platform/push/PushMessage.h"

#include <QJsonObject>
#include <QStringList>

namespace platform {

// What the command line asks for. It is read before there is an application object, so that help and complaints need
// no display.
struct LaunchOptions {
    // The first argument is the program's name. Throws Failure for a wrong command line, a missing or malformed
    // settings file and a profile that cannot be written.
    static LaunchOptions Parse(const QStringList& arguments);

    // The answer to --help or --version. When there is one, the program prints it and does nothing else.
    QString printout;
    QString profilePath;
    QJsonObject settingOverrides;
    std::optional<PushMessage> tappedPush;
};

} // namespace platform
