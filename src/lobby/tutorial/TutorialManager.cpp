/*
 * Passes what the screens report on to the phase that it concerns, and starts the newcomer's phase
 * when the session begins. A report is dropped unless a tutorial is running and its phase has been
 * added, so callers need not check first. Two flags bridge the stretches in which no overlay is
 * active: one is set here until the first game ends, the other by a phase that closes its overlay
 * unfinished.
 */
#include "lobby/tutorial/TutorialManager.h"

#include "lobby/tutorial/TutuorialPhaseBase.h"
#include "messages/hub/Players.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace {

const std::map<TutorialPhase, QString> PhaseNames = {
    {TutorialPhase::QuickMatch, "QuickMatch"},
    {TutorialPhase::FriendsAndGroups, "FriendsAndGroups"},
    {TutorialPhase::Shop, "Shop"},
    {TutorialPhase::FriendlyMatch, "FriendlyMatch"},
};

} // namespace

void TutorialManager::OnStart()
{
    const auto& user = NetworkManager::ActiveUser;
    // Without the quick match phase the flag below must stay down, or IsInTutorial would hold with
    // no phase to run.
    if (user->TuturialGameEnded || user->IsVerified || !m_phases.contains(TutorialPhase::QuickMatch))
        return;
    isGoingToTutorial = true;
    StartQuickMatchPhase();
}

bool TutorialManager::IsInTutorial() const
{
    return closedButNotFinishedPhase || isGoingToTutorial
           || std::ranges::any_of(m_phases, [](const auto& entry) { return entry.second->IsActiveSelf(); });
}

void TutorialManager::StartPhase(TutorialPhase kind)
{
    if (m_phases.contains(kind) && NetworkManager::ActiveUser->LangCode != nimbo::NimboLanguages::EN)
        m_phases.at(kind)->StartPhase();
}

void TutorialManager::PhaseFinished(TutorialPhase tutorialPhase)
{
    // Each phase needs a row in PhaseNames, since at() throws for a missing one. Shop, for
    // example, is saved under "FinishedTutPhase_Shop".
    DataPersistanceUtility::SaveDataToPreferences(true, "FinishedTutPhase_" + PhaseNames.at(tutorialPhase));
}

void TutorialManager::Pass(TutorialPhase kind, void (TutuorialPhaseBase::*hook)())
{
    // The hook is named on the base class, but invoking it through the pointer still reaches the
    // phase's own override.
    if (IsInTutorial() && m_phases.contains(kind))
        std::invoke(hook, m_phases.at(kind));
}

void TutorialManager::EndGame(nimbo::GameResult result)
{
    if (IsInTutorial() && m_phases.contains(TutorialPhase::QuickMatch))
        m_phases.at(TutorialPhase::QuickMatch)->EndGame(result);
    // Lowered only after the phase has had the result, because IsInTutorial may rest on this flag
    // alone.
    isGoingToTutorial = false;
}

void TutorialManager::GameItemClicked()
{
    Pass(TutorialPhase::QuickMatch, &TutuorialPhaseBase::GameItemClicked);
}

void TutorialManager::AllGameAvailableStep2()
{
    Pass(TutorialPhase::QuickMatch, &TutuorialPhaseBase::AllGameAvailableStep2);
}

void TutorialManager::AllGameAvailableStep3()
{
    Pass(TutorialPhase::QuickMatch, &TutuorialPhaseBase::AllGameAvailableStep3);
}

void TutorialManager::StartMatchmaking()
{
    Pass(TutorialPhase::QuickMatch, &TutuorialPhaseBase::StartMatchmaking);
}

void TutorialManager::ClaimedLevelUpReward()
{
    Pass(TutorialPhase::QuickMatch, &TutuorialPhaseBase::ClaimedLevelUpReward);
}

void TutorialManager::AchievementUnlocked()
{
    Pass(TutorialPhase::QuickMatch, &TutuorialPhaseBase::AchievementUnlocked);
}

void TutorialManager::SelectNewbieAch()
{
    Pass(TutorialPhase::QuickMatch, &TutuorialPhaseBase::SelectNewbieAch);
}

void TutorialManager::SetHeadline()
{
    Pass(TutorialPhase::QuickMatch, &TutuorialPhaseBase::SetHeadline);
}

void TutorialManager::GroupsButtonClicked()
{
    Pass(TutorialPhase::FriendsAndGroups, &TutuorialPhaseBase::GroupsButtonClicked);
}

void TutorialManager::PublicGroupClicked()
{
    Pass(TutorialPhase::FriendsAndGroups, &TutuorialPhaseBase::PublicGroupClicked);
}

void TutorialManager::SuggestGameClicked()
{
    Pass(TutorialPhase::FriendlyMatch, &TutuorialPhaseBase::SuggestGameClicked);
}

void TutorialManager::RegisterClicked()
{
    Pass(TutorialPhase::FriendlyMatch, &TutuorialPhaseBase::RegisterClicked);
}

void TutorialManager::ChatLeft()
{
    Pass(TutorialPhase::FriendlyMatch, &TutuorialPhaseBase::ChatLeft);
}
