#include "lobby/matchmaking/MatchmakingManager.h"

#include "engine/Log.h"
#include "lobby/matchmaking/MatchmakingPanel.h"
#include "transport/session/NetworkManager.h"

void MatchmakingManager::OnCreated()
{
    NetworkManager::OnMatchmakingUpdate.Subscribe(this, &MatchmakingManager::NetworkManager_OnMatchmakingUpdate);
}

void MatchmakingManager::StartMatchmaking(int gameStartTime, const Record<nimbo::GameConfigs::GameConfig>& gameConfig,
                                          const Records<nimbo::ShortUserInfo>& playersInMatchmaking,
                                          const Record<nimbo::GameRoomInfo>& roomInfo)
{
    // Nothing could close an earlier pop-up any more, and its countdown would end the new game.
    if (MatchmakingPanel* earlier = Popup())
        earlier->Destroy();

    auto* popup = Create<MatchmakingPanel>(gameStartTime, gameConfig, roomInfo);
    createdMatchmakingPanel = popup;
    popup->UpdatePlayersList(playersInMatchmaking);
}

void MatchmakingManager::CloseMatchmaking(Seconds delay)
{
    if (Popup())
        StartRoutine(this, CloseAfter(delay, Popup()));
    else
        Log::Info("[MatchmakingManager] CloseMatchmaking createdMatchmakingPanel == null");
}

Routine MatchmakingManager::CloseAfter(Seconds delay, QPointer<SceneObject> popup)
{
    if (delay > 0s)
        co_await Wait(delay);
    if (popup)
        popup->Destroy();
}

void MatchmakingManager::DisableCancelButton()
{
    if (MatchmakingPanel* popup = Popup())
        popup->HideCancelBtn();
}

void MatchmakingManager::StopCountDown()
{
    if (MatchmakingPanel* popup = Popup())
        popup->StopCountDown();
}

bool MatchmakingManager::IsMatchmaking(int roomID) const
{
    return Popup() && Popup()->roomInfo && Popup()->roomInfo->RoomID == roomID;
}

void MatchmakingManager::NetworkManager_OnMatchmakingUpdate(const nimbo::MatchmakingUpdate& res)
{
    if (IsMatchmaking(res.RoomID))
        Popup()->UpdatePlayersList(res.Players);
}

MatchmakingPanel* MatchmakingManager::Popup() const
{
    auto* popup = qobject_cast<MatchmakingPanel*>(createdMatchmakingPanel.data());
    return popup && !popup->IsDestroyed() ? popup : nullptr;
}
