/*
 * Keeps objects as JSON files in one locked folder. Get in the header hands each new object with a
 * file name to Keep, which fills it from its file, and Save later compares each object's JSON with
 * the text last read or written, so unchanged files are not touched. With an empty folder name
 * nothing is registered, and Save has nothing to do.
 */
#include "standin/state/Store.h"

#include "engine/Log.h"

#include <QDir>

namespace standin {

Store::Store(const QString& folder)
{
    if (folder.isEmpty())
        return;

    QDir().mkpath(folder);
    m_folder.emplace(folder);
    m_lock.emplace(m_folder->PathOf("lock"));
    m_lock->setStaleLockTime(0); // only the death of its holder frees it
    if (!m_lock->tryLock()) {
        const bool taken = m_lock->error() == QLockFile::LockFailedError;
        throw platform::Failure(QString(taken ? "Another stand-in is using %1" : "Cannot write to %1").arg(folder));
    }
}

Store::~Store()
{
    try {
        Save();
    } catch (const platform::Failure& failure) {
        Log::Exception(failure);
    }
}

void Store::Save()
{
    for (Document& document : m_documents) {
        const QString json = wire::WriteJson(*document.type, document.object);
        if (json == document.saved)
            continue;
        m_folder->Write(document.fileName, json.toUtf8());
        // Set after the write, so that a write that throws is tried again at the next Save.
        document.saved = json;
    }
}

void Store::Keep(Document document)
try {
    if (!m_folder)
        return;
    if (const auto content = m_folder->Read(document.fileName)) {
        document.saved = QString::fromUtf8(*content);
        wire::ReadJson(*document.type, document.object, document.saved);
    }
    // Reached only after a good read: a damaged file throws first, so Save does not overwrite it.
    m_documents.push_back(document);
} catch (const wire::Error& error) {
    throw platform::Failure(QString("%1 is damaged: %2").arg(m_folder->PathOf(document.fileName), error.what()));
}

} // namespace standin
