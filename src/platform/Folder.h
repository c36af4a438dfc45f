#pragma once

#include "platform/Failure.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Private files under bare names. A name may come from a server, so one that could lead out of the folder is refused.
// A refused name and a storage error both throw Failure. The folder is made by the first write.
class Folder {
public:
    explicit Folder(QString path);

    // A name of a file directly in a folder, that leads nowhere else.
    static bool IsBareName(const QString& name);

    const QString& Path() const { return m_path; }
    QString PathOf(const QString& name) const;
    Folder Subfolder(const QString& name) const { return Folder(PathOf(name)); }

    bool Contains(const QString& name) const;
    // Nothing when there is no such file.
    std::optional<QByteArray> Read(const QString& name) const;
    // Atomic: whatever happens, the file holds either its old content or the new.
    void Write(const QString& name, const QByteArray& content) const;
    void Remove(const QString& name) const;
    // Deletes the folder with everything in it.
    void Wipe() const;

private:
    QString m_path;
};

} // namespace platform
