/*
 * Asks the hub whether the player has gained a level and opens the level-up box if so. The checks,
 * whether at creation, from a session event, after a game or after a claim, all meet in the
 * three-argument CheckIfLevelUped, which keeps the circumstances in fields for OnGetPlayerXp to
 * read. With no new level, the reply may lead to the rate pop-up, and the isInLevelUp mark is
 * cleared after a delay. Either way, the current level is stored and the bar redrawn.
 */
#include "progression/levels/XpLevelManager.h"

#include "engine/DelayedCall.h"
#include "lobby/game/UI_InGamePanel.h"
#include "progression/levels/LevelupPanel.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/header/HeaderXpLevel.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/Ports.h"
#include "transport/session/NetworkManager.h"

using nimbo::MatchMakingSource;

namespace {

constexpr Seconds MarathonBoxDelay = 5s;
constexpr Seconds MarkClearsAfter = 0.1s;
constexpr Seconds RatingAfterGame = 2s;
constexpr Seconds RatingAfterMarathon = 5s;

void RedrawExperienceBar()
{
    UI_Manager::Instance->headerPanel->headerXpLevel->RefreshXpLevel();
}

} // namespace

void XpLevelManager::OnCreated()
{
    // The first authentication comes before the main scene; each later one asks again.
    SessionEvents::LevelCheckDue.Subscribe(this, [this](Seconds delay) { CheckIfLevelUped(delay); });
    CheckIfLevelUped(false, MatchMakingSource::Unknown, 0s);
}

void XpLevelManager::CheckIfLevelUped(Seconds delay)
{
    CheckIfLevelUped(false, MatchMakingSource::Unknown, delay);
}

// The answer is true whatever the hub replies, so it does not tell whether a level was gained.
bool XpLevelManager::CheckIfLevelUpedAfterGame(MatchMakingSource source, Seconds boxDelay)
{
    CheckIfLevelUped(true, source, boxDelay);
    return true;
}

void XpLevelManager::CheckIfLevelUped(bool afterGame, MatchMakingSource source, Seconds delay)
{
    matchMakingSource = source;
    isAfterGameEnded = afterGame;
    UI_Manager::Instance->isInLevelUp = true;
    // A marathon overrides the caller's delay: a call with 0 s still waits 5 s for its box.
    showBoxDelay = source == MatchMakingSource::Marathon ? MarathonBoxDelay : delay;
    Request(this, NetworkManager::SendGetPlayerXp).WithOverlay().Then([this](const nimbo::GetPlayerXPRes& res) {
        OnGetPlayerXp(res);
    });
}

void XpLevelManager::OnGetPlayerXp(const nimbo::GetPlayerXPRes& res)
{
    if (res.PlayerLevelIsUpdated) {
        // A check that comes while a box waits for its claim (a reconnect, a game's end) reports the same level: the
        // box on screen is the one to claim, and it remembers a game that ended meanwhile for the rate pop-up.
        if (LevelupPanel* waiting = WaitingBox()) {
            waiting->isAfterGameEnded = waiting->isAfterGameEnded || isAfterGameEnded;
        } else {
            // Blocks the back key until LevelupPanel::ClaimLevelupReward releases it.
            BackManager::instance->SetDontDoAnything(true);
            m_waitingBox = Create<LevelupPanel>();
            m_waitingBox->Set(res.CurrentLevel, res.NextLevel, showBoxDelay, isAfterGameEnded);
        }
    } else {
        // Without a level-up the mark goes after 0.1 s, or after a game once the rate pop-up's own
        // delay has passed: 5 s for a marathon, 2 s for other games.
        Seconds delay = MarkClearsAfter;
        if (isAfterGameEnded) {
            delay = matchMakingSource == MatchMakingSource::Marathon ? RatingAfterMarathon : RatingAfterGame;
            if (UI_InGamePanel::Instance)
                UI_InGamePanel::Instance->ShowRatePopupIfNeeded(delay);
        }
        StartRoutine(this, WaitForEndOfEverything(delay));
    }
    // With a box open, this is still the old level; the claim later moves the player to the next
    // one.
    ResourceManager::instance->SetPlayerXpLevel(res.CurrentLevel);
    RedrawExperienceBar();
}

Routine XpLevelManager::WaitForEndOfEverything(Seconds delay)
{
    co_await Wait(delay);
    UI_Manager::Instance->isInLevelUp = false;
}

LevelupPanel* XpLevelManager::WaitingBox() const
{
    // A claimed box may still exist while its reply is on the way, but it no longer counts as
    // waiting.
    return m_waitingBox && !m_waitingBox->IsClaimed() ? m_waitingBox.data() : nullptr;
}
