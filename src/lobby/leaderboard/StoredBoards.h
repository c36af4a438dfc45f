#pragma once

// A board's reply is kept in the preferences, under its request's StorageKey, and serves until its ExpireAt.

#include "codec/Values.h"
#include "engine/Clock.h"
#include "platform/Preferences.h"
#include "transport/storage/DataPersistanceUtility.h"

#include <QHash>

namespace StoredBoards {

// The replies last read, each beside the stored text that it was read from: a window that shows a board again reads
// the same text, and deciphering and parsing it anew took a third of a reopening of a board of 100 rows.
template <class Res>
struct Read {
    QString text;
    Record<Res> reply;
};

// A few boards' worth, as a window shows one game's daily and weekly boards and the lobby a few of its own.
constexpr qsizetype ReadKept = 4;

template <class Res>
QHash<QString, Read<Res>>& LastRead()
{
    static QHash<QString, Read<Res>> read;
    return read;
}

// What the preferences now hold under the key, with the reply that it reads as; nothing of a key that they lack.
template <class Res>
void Remember(const QString& key, const QString& text, const Record<Res>& reply)
{
    auto& read = LastRead<Res>();
    if (text.isEmpty()) {
        read.remove(key);
        return;
    }
    if (read.size() >= ReadKept && !read.contains(key))
        read.clear();
    read.insert(key, {text, reply});
}

inline QString StoredText(const QString& key)
{
    const auto* preferences = platform::Preferences::Instance;
    return preferences && preferences->HasKey(key) ? preferences->GetString(key) : QString();
}

// Null when the hub has to be asked.
template <class Res>
Record<Res> Load(const QString& key)
{
    const QString text = StoredText(key);
    const auto& read = LastRead<Res>();
    Record<Res> stored;
    if (const auto kept = read.constFind(key); kept != read.cend() && !text.isEmpty() && kept->text == text) {
        stored = kept->reply;
    } else {
        stored = DataPersistanceUtility::LoadDataFromPreferences<Record<Res>>(key);
        Remember(key, text, stored);
    }
    return DateTime::From(Clock::Instance->UtcNow()) < stored->ExpireAt ? stored : nullptr;
}

// The reply is kept as read, beside its stored text, for the window that shows it next.
template <class Res>
void Save(const QString& key, const Res& reply)
{
    DataPersistanceUtility::SaveDataToPreferences(reply, key);
    Remember(key, StoredText(key), Record<Res>(reply));
}

} // namespace StoredBoards
