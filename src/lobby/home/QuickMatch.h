#pragma once

#include "lobby/home/UI_GamePanel.h"

// The road from a chosen room type to a running game: the hub is asked for a room, or the first tutorial makes one up.
// Both start the game and the room type that the lobby has on record.
class QuickMatch {
public:
    explicit QuickMatch(UI_GamePanel& lobby)
        : m_lobby(lobby)
    {
    }

    void FindMatch(nimbo::MatchMakingSource matchMakingSource, int sourceID, bool isTeamGame) const;
    void StartTutorialGame() const;

private:
    void OnFindMatch(const nimbo::FindMatchRes& res) const;

    UI_GamePanel& m_lobby;
};
