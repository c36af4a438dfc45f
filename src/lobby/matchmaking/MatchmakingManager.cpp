/*
 * Keeps a single pop-up and hands on to it what the game and the hub report about a filling room.
 * Each call goes through Popup(), which yields the panel only while it is open. Every opening gets
 * a number, by which a delayed closing knows whether its room is still the one shown.
 */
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
    // Nothing could close an earlier room's pop-up any more, and its countdown would end the new game.
    if (MatchmakingPanel* earlier = Popup())
        earlier->Close();

    // A closed panel is used again; a new one is made only when there is none.
    if (!m_popup)
        m_popup = Create<MatchmakingPanel>();
    // A closing asked for during opening 3 finds 4 here once another room has come, and leaves
    // that one alone.
    ++m_openings;
    m_popup->Open(gameStartTime, gameConfig, roomInfo);
    // Open empties the opponents' seats, so the players have to come after it.
    m_popup->UpdatePlayersList(playersInMatchmaking);
}

void MatchmakingManager::CloseMatchmaking(Seconds delay)
{
    if (Popup())
        StartRoutine(this, CloseAfter(delay, m_openings));
    else
        Log::Info("[MatchmakingManager] CloseMatchmaking createdMatchmakingPanel == null");
}

Routine MatchmakingManager::CloseAfter(Seconds delay, int opening)
{
    if (delay > 0s)
        co_await Wait(delay);
    // Not the pop-up of a room that has come since.
    if (MatchmakingPanel* popup = Popup(); popup && opening == m_openings)
        popup->Close();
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
    return Popup() && Popup()->RoomInfo() && Popup()->RoomInfo()->RoomID == roomID;
}

void MatchmakingManager::NetworkManager_OnMatchmakingUpdate(const nimbo::MatchmakingUpdate& res)
{
    // Updates for other rooms, or that come after the closing, are dropped.
    if (IsMatchmaking(res.RoomID))
        Popup()->UpdatePlayersList(res.Players);
}

MatchmakingPanel* MatchmakingManager::Popup() const
{
    return m_popup && !m_popup->IsDestroyed() && m_popup->IsOpen() ? m_popup.data() : nullptr;
}
