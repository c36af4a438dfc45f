#pragma once

#include <QVariantList>

namespace platform {

// Asks a service of the desktop, such as "org.freedesktop.Notifications", to do something, and waits for no answer.
// Without a desktop session, or without that service, nothing happens.
void TellDesktop(const QString& service, const QString& method, const QVariantList& arguments);

} // namespace platform
