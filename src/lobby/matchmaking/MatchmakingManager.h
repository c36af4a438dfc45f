#pragma once

#include "engine/Clock.h"
#include "engine/Publication.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "transport/hub/HubTypes.h"

class MatchmakingPanel;

// Owns the pop-up that shows a room filling. The pop-up is no window: it is not on the back stack, and it stays until
// whoever runs the game closes it. Without an open pop-up, whatever concerns one does nothing.
class MatchmakingManager : public SceneObject {
public:
    static inline MatchmakingManager* instance = nullptr;

    void StartMatchmaking(int gameStartTime, const Record<nimbo::GameConfigs::GameConfig>& gameConfig,
                          const Records<nimbo::ShortUserInfo>& playersInMatchmaking,
                          const Record<nimbo::GameRoomInfo>& roomInfo);
    void CloseMatchmaking(Seconds delay = 0s);

    void DisableCancelButton();
    void StopCountDown();
    bool IsMatchmaking(int roomID) const;

private:
    void OnCreated() override;
    void NetworkManager_OnMatchmakingUpdate(const nimbo::MatchmakingUpdate& res);
    Routine CloseAfter(Seconds delay, int opening);
    MatchmakingPanel* Popup() const;

    QPointer<MatchmakingPanel> m_popup;
    int m_openings = 0; // how many times the pop-up has been opened
    Publication<MatchmakingManager> m_publication{instance, this};
};
