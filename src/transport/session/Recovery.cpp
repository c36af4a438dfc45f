// The copy of the player's record that the device keeps, and its one upload when the hub asks for it.

#include "engine/Log.h"
#include "platform/Device.h"
#include "platform/Folder.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "transport/hub/ServerConnection.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "transport/storage/ErrorCatcher.h"

#include <QCryptographicHash>

namespace {

constexpr auto PlayerRecordKey = "ud2";
constexpr int Uploaded = 1;

// The restart that follows an upload deletes the cipher's key, and the marker has to be readable after it.
constexpr bool MarkerIsEnciphered = false;

// The hub's key names the marker through its digest, so that no key can name a path or another file of the app.
QString MarkerName(const QString& key)
{
    return "recovery-"
           + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
}

int ReadMarker(const QString& name)
{
    return DataPersistanceUtility::LoadData<int>(name, MarkerIsEnciphered);
}

// Earlier versions named the marker by the key itself, and a device that uploaded then must not upload again. Such a
// name is only looked at where it is a bare one that none of the app's own files has.
int ReadEarlierMarker(const QString& key)
{
    if (!platform::Folder::IsBareName(key) || key == ErrorCatcher::SavedDataFileName)
        return 0;
    return ReadMarker(key);
}

} // namespace

void NetworkManager::SavePlayerData()
{
    if (!ActiveUser)
        return;
    try {
        DataPersistanceUtility::SaveDataToPreferences(ActiveUser, PlayerRecordKey);
    } catch (const std::exception& exception) {
        Log::Error(QString("!!!! Save user data exception !!!! ") + exception.what());
    }
}

void NetworkManager::HandleSaveAndRecoverAccount(const nimbo::RecoveryInfo& recoveryInfo)
{
    if (recoveryInfo.SavePlayerData) {
        SavePlayerData();
        return;
    }
    if (!recoveryInfo.SendPlayerData)
        return;

    recoveryInfoKey = recoveryInfo.Key;
    int marker = ReadMarker(MarkerName(recoveryInfoKey));
    if (marker != Uploaded)
        marker = ReadEarlierMarker(recoveryInfoKey);
    Log::Info("saved recoveryInfoKey " + recoveryInfoKey + QString::number(marker));
    if (marker == Uploaded) {
        Log::Info("recoveryInfoKey == 1");
        SavePlayerData();
        return;
    }

    const auto kept = DataPersistanceUtility::LoadDataFromPreferences<Record<nimbo::LongerUserInfo>>(PlayerRecordKey);
    if (!kept) {
        Log::Info("userInfo == null");
        return;
    }
    Log::Info("SendRecoverAccount");
    _connection->SendRecoverAccount(kept, platform::Device::Instance->UniqueIdentifier(),
                                    {this, &NetworkManager::OnRecoverAccount});
}

void NetworkManager::OnRecoverAccount(const Record<nimbo::RecoverUserDataRes>& res)
{
    if (!res->Result)
        return;
    Log::Info("DataPersistanceUtility.SaveData: 1 " + recoveryInfoKey);
    DataPersistanceUtility::SaveData(Uploaded, MarkerName(recoveryInfoKey), MarkerIsEnciphered);
    RestartGame();
}

void NetworkManager::RestartGame()
{
    Log::Warning("RestartGame");
    platform::Preferences::Instance->Wipe();
    platform::Lifecycle::Instance->Quit();
}
