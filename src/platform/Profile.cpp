#include "platform/Profile.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

QString Profile::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/pimora";
}

Profile::Profile(const QString& path)
    : m_root(QDir(path).absolutePath())
{
    // Only a real write tells: permission bits say nothing of a read-only mount.
    if (!QDir().mkpath(m_root.Path()) || !QTemporaryFile(m_root.PathOf("probe")).open())
        throw Failure(QString("cannot write to the profile folder %1").arg(m_root.Path()));
}

} // namespace platform
