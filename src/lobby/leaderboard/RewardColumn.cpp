/*
 * Reduces a competition row to one of five states and gives the column its text from that state.
 * The number of coins matters only while the state is Coins.
 */
#include "lobby/leaderboard/RewardColumn.h"

#include "messages/hub/Resources.h"
#include "ui/text/Texts.h"

namespace {

const QString ClaimText = QStringLiteral("دریافت جایزه");
const QString ReceivedText = QStringLiteral("دریافت شد");
const QString NotWonText = QStringLiteral("برنده نشدی");

} // namespace

void RewardColumn::Set(const Records<nimbo::RewardInfo>& rewards, int rank, bool finished, bool canClaim, bool own,
                       int score)
{
    const auto reward = nimbo::RewardForRank(rewards, rank);
    if (!reward) {
        m_state = State::None;
        return;
    }
    m_coins = reward->Coin;
    // An open claim goes before everything else. On the player's own row without one, a score of
    // 12 reads as received and 0 as not won. Other rows, and those of a running competition, show
    // the coins.
    if (finished && canClaim)
        m_state = State::Claimable;
    else if (finished && own)
        m_state = score > 0 ? State::Received : State::NotWon;
    else
        m_state = State::Coins;
}

QString RewardColumn::Text() const
{
    switch (m_state) {
    case State::None:
        break;
    case State::Coins:
        return "+ " + Texts::Number(m_coins);
    case State::Claimable:
        return ClaimText;
    case State::Received:
        return ReceivedText;
    case State::NotWon:
        return NotWonText;
    }
    return {};
}
