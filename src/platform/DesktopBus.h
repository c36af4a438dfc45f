#pragma once

#include <QVariantList>

#include <functional>

namespace platform {

// Asks a service of the desktop, such as "org.freedesktop.Notifications", to do something, without waiting for it.
// Without a desktop session, or without that service, nothing happens.
void TellDesktop(const QString& service, const QString& method, const QVariantList& arguments,
                 std::function<void(const QVariant&)> onAnswer = {});

} // namespace platform
