#include "platform/DesktopBus.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace platform {

void TellDesktop(const QString& service, const QString& method, const QVariantList& arguments)
{
    // Without the address, asking for the bus would try to launch one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString path = '/' + QString(service).replace('.', '/');
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, method);
    call.setArguments(arguments);
    QDBusConnection::sessionBus().send(call);
}

} // namespace platform
