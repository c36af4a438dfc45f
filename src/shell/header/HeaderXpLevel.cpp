/*
 * Shows the player's experience, either at once or as a delayed count. A plain refresh during a
 * count is only noted, and is made up for when the counts end.
 */
#include "shell/header/HeaderXpLevel.h"

#include "engine/DelayedCall.h"
#include "engine/Tween.h"
#include "messages/hub/Levels.h"
#include "shell/header/Counting.h"
#include "transport/session/NetworkManager.h"

namespace {

const nimbo::XpLevelInfo& CurrentLevel()
{
    return *NetworkManager::ActiveUser->CurrentXpLevel;
}

double CurrentFill()
{
    // Progress is a percentage: 45 gives a fill of 0.45.
    return CurrentLevel().Progress / 100.0;
}

} // namespace

void HeaderXpLevel::RefreshXpLevel()
{
    // Noted again if another count is still running, so of two overlapping counts the last one
    // does the refresh.
    m_refreshIsDue = isAnimatingText();
    if (m_refreshIsDue)
        return;
    m_level = CurrentLevel().Level;
    m_xp = CurrentLevel().ClaimedXp;
    m_maxXp = CurrentLevel().MaxXp;
    m_fill = CurrentFill();
    emit changed();
}

void HeaderXpLevel::RefreshXpLevelWithAnimation(int beforeIncrementValue, int finalValue)
{
    // Raised before the delay, so that a refresh during the wait is put off too.
    ++m_runningCounts;
    CallAfter(this, CountUpDelay,
              std::bind_front(&HeaderXpLevel::Count, this, beforeIncrementValue, finalValue, CurrentFill()));
}

void HeaderXpLevel::Count(int from, int to, double toFill)
{
    // The fill starts from where the bar stands when the count begins. From 100 to 200, a progress
    // of 0.5 shows 150.
    const auto step = [=, this, fromFill = m_fill](double progress) {
        m_xp = qRound(std::lerp(from, to, progress));
        m_maxXp = CurrentLevel().MaxXp;
        m_fill = std::lerp(fromFill, toFill, progress);
        emit changed();
    };
    const auto end = [this] {
        --m_runningCounts;
        if (m_refreshIsDue)
            RefreshXpLevel();
    };
    StartTween(this, {.duration = CountDuration, .onUpdate = step, .onComplete = end});
}
