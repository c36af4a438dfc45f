#include "transport/storage/DataPersistanceUtility.h"

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "transport/storage/Encryption.h"
#include "transport/storage/SavedText.h"

using platform::DataFolder;
using platform::Preferences;

namespace {

void StorePreferences()
{
    if (!Preferences::Instance->Save())
        throw platform::Failure("the preferences could not be stored");
}

void TryToLoad(const std::function<void()>& load)
{
    try {
        load();
    } catch (const std::exception& exception) {
        Log::Info(QString("LoadData Exception ") + exception.what());
    }
}

} // namespace

void DataPersistanceUtility::WritePreference(const QString& json, const QString& key)
{
    Preferences::Instance->SetString(key, Encryption::Encrypt(json));
    StorePreferences();
}

void DataPersistanceUtility::ReadPreference(const QString& key, const JsonReader& read)
{
    if (Preferences::Instance->HasKey(key))
        TryToLoad([&] { read(Encryption::Decrypt(Preferences::Instance->GetString(key))); });
}

void DataPersistanceUtility::DeletePreferencesData(const QString& key)
{
    Preferences::Instance->DeleteKey(key);
    StorePreferences();
}

QString DataPersistanceUtility::WriteFile(const QString& json, const QString& fileName, bool encrypt)
{
    const QString text = encrypt ? Encryption::Encrypt(json) : json;
    if (!Preferences::Instance->IsWiped())
        DataFolder::Instance->Write(fileName, SavedText::Wrap(text));
    return text;
}

void DataPersistanceUtility::ReadFile(const QString& fileName, bool isEncrypted, const JsonReader& read)
{
    TryToLoad([&] {
        const QByteArray record = DataFolder::Instance->Read(fileName).value_or(QByteArray());
        if (record.isEmpty())
            return;
        const QString text = SavedText::Unwrap(record);
        read(isEncrypted ? Encryption::Decrypt(text) : text);
    });
}

void DataPersistanceUtility::DeleteAllPlayerData()
{
    try {
        DataFolder::Instance->Wipe();
    } catch (const platform::Failure& failure) {
        Log::Info(QString("Delete file exception + ") + failure.what());
    }
    Preferences::Instance->Wipe();
    platform::Lifecycle::Instance->Quit();
}
