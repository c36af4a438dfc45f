// The copy of the player's record that the device keeps, and its one upload when the hub asks for it.

#include "engine/Log.h"
#include "platform/Device.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "transport/hub/ServerConnection.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace {

constexpr auto PlayerRecordKey = "ud2";
constexpr int Uploaded = 1;

// The restart that follows an upload deletes the cipher's key, and the marker has to be readable after it.
constexpr bool MarkerIsEnciphered = false;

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
    const int marker = DataPersistanceUtility::LoadData<int>(recoveryInfoKey, MarkerIsEnciphered);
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
    DataPersistanceUtility::SaveData(Uploaded, recoveryInfoKey, MarkerIsEnciphered);
    RestartGame();
}

void NetworkManager::RestartGame()
{
    Log::Warning("RestartGame");
    platform::Preferences::Instance->Wipe();
    platform::Lifecycle::Instance->Quit();
}
