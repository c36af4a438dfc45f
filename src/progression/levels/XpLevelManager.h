#pragma once

#include "engine/Publication.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "lobby/Ports.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Rooms.h"

class LevelupPanel;

// Asks the hub whether the player has just completed an experience level, and shows the level-up box when so. After a
// claim it asks again, so that several levels gained at once are shown one after another. While a check runs, the
// shell holds back its other pop-ups (`UI_Manager::isInLevelUp`); only these checks set or clear that mark.
class XpLevelManager : public SceneObject, public lobby::LevelCheck {
    Q_OBJECT

public:
    static inline XpLevelManager* instance = nullptr;

    // Not after a game, from no source.
    void CheckIfLevelUped(Seconds showBoxDelay) override;
    void CheckIfLevelUped(bool isAfterGameEnded, nimbo::MatchMakingSource matchMakingSource, Seconds showBoxDelay);
    // The rate pop-up follows once the check is out of the way, so this always answers true.
    bool CheckIfLevelUpedAfterGame(nimbo::MatchMakingSource source, Seconds boxDelay) override;

    void OnGetPlayerXp(const nimbo::GetPlayerXPRes& res);
    Routine WaitForEndOfEverything(Seconds delay);

    // The box that waits for its claim, if any.
    LevelupPanel* WaitingBox() const;

    Seconds showBoxDelay{};
    bool isAfterGameEnded = false;
    nimbo::MatchMakingSource matchMakingSource = nimbo::MatchMakingSource::Unknown;

protected:
    void OnCreated() override;

private:
    QPointer<LevelupPanel> m_waitingBox;
    Publication<XpLevelManager> m_publication{instance, this};
};
