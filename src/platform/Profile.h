#pragma once

#include "platform/Folder.h"

namespace platform {

// The folder that stands for one player's device:
//
//     device-id           who the device is; outlives every wipe
//     preferences.json    the preferences store
//     reminders.json      the notifications that are scheduled
//     analytics*.jsonl    the latest analytics events
//     data/               the app's private files
class Profile {
public:
    static inline const QString DeviceIdFile = "device-id";
    static inline const QString PreferencesFile = "preferences.json";

    // In the user's standard data location.
    static QString DefaultPath();

    // Makes the folder when it is missing. Throws Failure when it cannot be written.
    explicit Profile(const QString& path);

    const Folder& Root() const { return m_root; }
    QString DataPath() const { return m_root.PathOf("data"); }

private:
    Folder m_root;
};

} // namespace platform
