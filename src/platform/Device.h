#pragma once

#include "engine/Publication.h"
#include "platform/Profile.h"

namespace platform {

// What the app may know of the device that it runs on.
class Device {
public:
    static inline Device* Instance;

    // Makes the profile's identifier on its first start, and keeps its file to the owner. Throws Failure when it
    // cannot be read, stored or kept so.
    explicit Device(const Profile& profile);

    // The account's only credential: keep it out of the log.
    const QString& UniqueIdentifier() const { return m_identifier; }
    QString Name() const;
    QString Model() const;
    QString OperatingSystem() const;

private:
    QString m_identifier;
    Publication<Device> m_publication{Instance, this};
};

} // namespace platform
