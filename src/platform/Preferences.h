#pragma once

#include "engine/Publication.h"
#include "platform/Profile.h"

#include <QHash>
#include <QJsonValue>
#include <QObject>

namespace platform {

// Integers and texts that outlive the process. Changes are stored together on the next turn of the event loop, or at
// once by Save. A damaged file gives an empty store, and a value of the other type reads as the fallback.
class Preferences : public QObject {
public:
    static inline Preferences* Instance;

    explicit Preferences(const Profile& profile);
    ~Preferences() override;

    int GetInt(const QString& key, int fallback = 0) const;
    QString GetString(const QString& key, const QString& fallback = {}) const;
    bool HasKey(const QString& key) const;

    void SetInt(const QString& key, int value);
    void SetString(const QString& key, const QString& value);
    void DeleteKey(const QString& key);
    void DeleteAll();

    // Deletes everything at once, and stores no later change: an app on its way out cannot put anything back.
    void Wipe();
    bool IsWiped() const { return m_isWiped; }

    // False, after an error in the log, when storage failed. The values stay, and the next save tries again.
    bool Save();

private:
    void SaveSoon();

    Folder m_folder;
    // Not a QJsonObject, which keeps the bytes of every string that a key ever held until it is copied.
    QHash<QString, QJsonValue> m_values;
    bool m_hasUnsavedChanges = false;
    bool m_isWiped = false;
    Publication<Preferences> m_publication{Instance, this};
};

} // namespace platform
