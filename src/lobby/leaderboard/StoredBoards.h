#pragma once

// A board's reply is kept in the preferences, under its request's StorageKey, and serves until its ExpireAt.

#include "codec/Values.h"
#include "engine/Clock.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace StoredBoards {

// Null when the hub has to be asked.
template <class Res>
Record<Res> Load(const QString& key)
{
    const auto stored = DataPersistanceUtility::LoadDataFromPreferences<Record<Res>>(key);
    return DateTime::From(Clock::Instance->UtcNow()) < stored->ExpireAt ? stored : nullptr;
}

template <class Res>
void Save(const QString& key, const Res& reply)
{
    DataPersistanceUtility::SaveDataToPreferences(reply, key);
}

} // namespace StoredBoards
