#include "platform/Device.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <array>

namespace platform {
namespace {

// From the system's generator, never from the app's random source, which can be seeded.
QByteArray NewIdentifier()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

// A file that was copied in, or written by an older build, may be readable by others.
void KeepToOwner(const QString& path)
{
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
    if ((QFile::permissions(path) & Others) && !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        throw Failure(QString("cannot keep %1 to its owner").arg(path));
}

} // namespace

Device::Device(const Profile& profile)
{
    QByteArray identifier = profile.Root().Read(Profile::DeviceIdFile).value_or(QByteArray()).trimmed();
    if (identifier.isEmpty()) {
        identifier = NewIdentifier();
        profile.Root().Write(Profile::DeviceIdFile, identifier + '\n');
    } else {
        KeepToOwner(profile.Root().PathOf(Profile::DeviceIdFile));
    }
    m_identifier = QString::fromUtf8(identifier);
}

QString Device::Name() const
{
    return QSysInfo::machineHostName();
}

QString Device::Model() const
{
    return QString("PC (%1)").arg(QSysInfo::currentCpuArchitecture());
}

QString Device::OperatingSystem() const
{
    return QSysInfo::prettyProductName();
}

} // namespace platform
