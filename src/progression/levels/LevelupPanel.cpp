/*
 * Runs one level-up from the dimmed screen to the paid reward. Creation starts the pop-up
 * animation and the sound timer, Set supplies the two levels and starts the timer for the box, and
 * the claim hides the panel and asks the hub for the reward. A granted claim moves the player to
 * the next level, pays out and checks for a further level-up. Whether the claim is granted,
 * refused or lost, AfterClaim ends the panel.
 */
#include "progression/levels/LevelupPanel.h"

#include "engine/DelayedCall.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/tutorial/TutorialManager.h"
#include "progression/levels/XpLevelManager.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/header/HeaderXpLevel.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr Seconds SoundAfter = 2.5s;
constexpr Seconds NextBoxDelay = 2.7s;
constexpr Seconds RatingAfterClaim = 2s;

} // namespace

LevelupPanel::LevelupPanel()
    : ViewObject(Layer::Celebrations)
{
}

void LevelupPanel::OnCreated()
{
    popup->Play();
    StartRoutine(this, PlayLevelUpSfxDelay());
    prizeText.clear();
}

Routine LevelupPanel::PlayLevelUpSfxDelay()
{
    co_await Wait(SoundAfter);
    SoundManager::PlayLevelUpSfx();
}

void LevelupPanel::Set(const Record<nimbo::XpLevelInfo>& current, const Record<nimbo::XpLevelInfo>& next,
                       Seconds showBoxDelay, bool afterGame)
{
    currentLevel = current;
    nextLevel = next;
    isAfterGameEnded = afterGame;
    // The box reads both level records when it opens, so they are stored before the timer starts.
    m_showBox = CallAfter(this, showBoxDelay, [this] { ShowBox(); });
}

void LevelupPanel::ShowBox()
{
    m_boxShown = true;
    previousLevelText = QString::number(currentLevel->Level);
    nextLevelText = QString::number(nextLevel->Level);
    prizeText = QString::number(currentLevel->Reward->Coin);
    emit changed();
}

void LevelupPanel::ClaimLevelupReward()
{
    // Only the first press on a visible box counts, so a double press sends one request.
    if (m_claimed || !m_boxShown)
        return;
    // From here XpLevelManager no longer sees this panel as a waiting box, so the check made after
    // the claim can open a new one.
    m_claimed = true;
    // Undoes the block on the back key that XpLevelManager set when it made this panel.
    BackManager::instance->SetDontDoAnything(false);
    // The box goes at once; the manager, which stays, hears the reply.
    SetActive(false);
    QPointer<LevelupPanel> self(this);
    const auto afterClaim = [self] {
        if (self)
            self->AfterClaim();
    };
    Request(parent(), NetworkManager::SendClaimLevelUpReward)
        .WithOverlay()
        .OnLost(afterClaim)
        .OnNull(afterClaim)
        .Then([self](const nimbo::ClaimLevelUpRewardRes& res) {
            if (!self)
                return;
            self->OnClaimLevelupReward(res);
            self->AfterClaim();
        });
}

void LevelupPanel::OnClaimLevelupReward(const nimbo::ClaimLevelUpRewardRes& res)
{
    // A refused claim changes neither level nor wallet; the caller still goes on to AfterClaim.
    if (!res.Result)
        return;
    // The level is set before the header is refreshed, so that the bar is drawn from the new one.
    ResourceManager::instance->SetPlayerXpLevel(nextLevel);
    UI_Manager::Instance->headerPanel->headerXpLevel->RefreshXpLevel();
    // The whole reward, not only the coins that the box shows.
    ResourceManager::instance->IncreaseReward(currentLevel->Reward, 0, "LevelUp", "LevelUp");

    TutorialManager& tutorial = *TutorialManager::instance;
    if (tutorial.IsInTutorial())
        tutorial.ClaimedLevelUpReward();
    else if (nextLevel->Level == NetworkManager::Configs->Configs->PublicGroupsInfo->MinimumLevelRequired)
        tutorial.StartFriendsAndGroupsPhase();

    // The player may have enough experience for yet another level. The check is not marked as
    // after a game, because this panel's own AfterClaim already sees to the rate pop-up.
    XpLevelManager::instance->CheckIfLevelUped(false, nimbo::MatchMakingSource::Unknown, NextBoxDelay);
    GameAnalyticsManager::DesignEvent(QString("Player:LevelUp:%1").arg(nextLevel->Level));
    // Going from level 1 to 2 sends both events: "Player:LevelUp:2" and the tutorial step.
    if (currentLevel->Level == 1)
        GameAnalyticsManager::TutorialStepAllGames("LevelUp");
}

void LevelupPanel::AfterClaim()
{
    if (isAfterGameEnded && UI_InGamePanel::Instance)
        UI_InGamePanel::Instance->ShowRatePopupIfNeeded(RatingAfterClaim);
    Destroy();
}
