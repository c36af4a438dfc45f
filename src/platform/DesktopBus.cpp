/*
 * Sends one method call to a service on the session bus without waiting for it, and hands the
 * first value of the answer to the callback.
 */
#include "platform/DesktopBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace platform {

void TellDesktop(const QString& service, const QString& method, const QVariantList& arguments,
                 std::function<void(const QVariant&)> onAnswer)
{
    // Without the address, asking for the bus would try to launch one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // The path follows from the service name: "org.example.Name" gives "/org/example/Name". The
    // name serves as the interface too.
    const QString path = '/' + QString(service).replace('.', '/');
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, method);
    call.setArguments(arguments);
    auto* pending = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call));
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, pending, [pending, onAnswer = std::move(onAnswer)] {
        // The watcher has no parent, so it has to delete itself once finished.
        pending->deleteLater();
        // An error is dropped without a call; an answer without values passes an invalid QVariant.
        if (onAnswer && !pending->isError())
            onAnswer(pending->reply().arguments().value(0));
    });
}

} // namespace platform
