#pragma once

#include "messages/hub/Leaderboards.h"

#include <QString>

// The reward column of a competition board's row: the prize of its rank, and once the competition is over either the
// claim or, on the player's own row, what became of it. A row whose rank has no prize shows no column. The words after
// the end are the same in either language.
class RewardColumn {
public:
    void Set(const Records<nimbo::RewardInfo>& rewards, int rank, bool finished, bool canClaim, bool own, int score);
    void Clear() { m_state = State::None; }
    void MarkReceived() { m_state = State::Received; }

    bool Shown() const { return m_state != State::None; }
    bool Claimable() const { return m_state == State::Claimable; }
    QString Text() const;

private:
    enum class State { None, Coins, Claimable, Received, NotWon };

    State m_state = State::None;
    int m_coins = 0;
};
