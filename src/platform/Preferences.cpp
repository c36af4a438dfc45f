/*
 * Keeps the values in memory and writes them all as one JSON file. Each change goes through
 * SaveSoon, which marks the store as unsaved and queues a Save. Three changes in a row queue
 * three, but once the first has stored them all, the others return at once. The destructor saves
 * what is still waiting.
 */
#include "platform/Preferences.h"

#include "engine/Log.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

QHash<QString, QJsonValue> ValuesOf(const QJsonObject& object)
{
    QHash<QString, QJsonValue> values;
    values.reserve(object.size());
    for (auto value = object.constBegin(); value != object.constEnd(); ++value)
        values.insert(value.key(), value.value());
    return values;
}

QJsonObject ObjectOf(const QHash<QString, QJsonValue>& values)
{
    QJsonObject object;
    for (auto value = values.constBegin(); value != values.constEnd(); ++value)
        object.insert(value.key(), value.value());
    return object;
}

} // namespace

// m_folder must be declared before m_values, which is read through it. A missing file gives an
// empty store, but one that cannot be read throws Failure.
Preferences::Preferences(const Profile& profile)
    : m_folder(profile.Root())
    , m_values(
          ValuesOf(QJsonDocument::fromJson(m_folder.Read(Profile::PreferencesFile).value_or(QByteArray())).object()))
{
}

Preferences::~Preferences()
{
    Save();
}

int Preferences::GetInt(const QString& key, int fallback) const
{
    return m_values.value(key).toInt(fallback);
}

QString Preferences::GetString(const QString& key, const QString& fallback) const
{
    return m_values.value(key).toString(fallback);
}

bool Preferences::HasKey(const QString& key) const
{
    return m_values.contains(key);
}

void Preferences::SetInt(const QString& key, int value)
{
    m_values.insert(key, value);
    SaveSoon();
}

void Preferences::SetString(const QString& key, const QString& value)
{
    m_values.insert(key, value);
    SaveSoon();
}

void Preferences::DeleteKey(const QString& key)
{
    m_values.remove(key);
    SaveSoon();
}

void Preferences::DeleteAll()
{
    m_values = {};
    SaveSoon();
}

void Preferences::Wipe()
{
    // The flag goes up last: with it set, SaveSoon would not mark the change, and Save would leave
    // the old file in place.
    DeleteAll();
    Save();
    m_isWiped = true;
}

bool Preferences::Save()
{
    if (!m_hasUnsavedChanges)
        return true;
    try {
        m_folder.Write(Profile::PreferencesFile, QJsonDocument(ObjectOf(m_values)).toJson());
        m_hasUnsavedChanges = false;
    } catch (const Failure& failure) {
        Log::Error(QString("Preferences were not saved: %1").arg(failure.what()));
    }
    return !m_hasUnsavedChanges;
}

void Preferences::SaveSoon()
{
    // Emptying the values again also keeps a repeated save, after a failed wipe, from writing
    // anything back.
    if (m_isWiped) {
        m_values = {};
        return;
    }
    m_hasUnsavedChanges = true;
    QMetaObject::invokeMethod(this, &Preferences::Save, Qt::QueuedConnection);
}

} // namespace platform
