/*
 * Turns bare names into paths in one folder, and reads, replaces and deletes the files there. Each
 * operation on a name goes through PathOf, so a bad name throws before the disk is touched. The
 * path is the only state, and no file stays open between calls.
 */
#include "platform/Folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

Folder::Folder(QString path)
    : m_path(std::move(path))
{
}

bool Folder::IsBareName(const QString& name)
{
    // Both separators are refused on every system, so "a\b" fails even where a file name may hold
    // a backslash.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
           && !name.contains(QChar::Null);
}

QString Folder::PathOf(const QString& name) const
{
    if (!IsBareName(name))
        throw Failure(QString("\"%1\" is not a bare file name").arg(name));
    return m_path + '/' + name;
}

bool Folder::Contains(const QString& name) const
{
    return QFileInfo::exists(PathOf(name));
}

std::optional<QByteArray> Folder::Read(const QString& name) const
{
    QFile file(PathOf(name));
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("cannot read %1: %2").arg(file.fileName(), file.errorString()));
    return file.readAll();
}

void Folder::Write(const QString& name, const QByteArray& content) const
{
    QSaveFile file(PathOf(name));
    // The order matters: the new file is restricted to its owner before content goes in, and
    // commit replaces the old file only after every byte was accepted.
    const bool written = QDir().mkpath(m_path) && file.open(QIODevice::WriteOnly)
                         && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
                         && file.write(content) == content.size() && file.commit();
    if (!written) {
        // When mkpath fails, the file was never opened and has no error of its own.
        const QString reason = file.error() == QFile::NoError ? "its folder cannot be made" : file.errorString();
        throw Failure(QString("cannot write %1: %2").arg(file.fileName(), reason));
    }
}

void Folder::Remove(const QString& name) const
{
    QFile file(PathOf(name));
    if (file.exists() && !file.remove())
        throw Failure(QString("cannot delete %1: %2").arg(file.fileName(), file.errorString()));
}

void Folder::Wipe() const
{
    if (!QDir(m_path).removeRecursively())
        throw Failure(QString("cannot delete everything in %1").arg(m_path));
}

} // namespace platform
