#pragma once

#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "lobby/tutorial/TutorialPhase.h"
#include "shell/Ports.h"
#include "transport/hub/HubTypes.h"

#include <map>

class TutuorialPhaseBase;

// What every screen tells the player's doings to, and asks whether a tutorial is running. The phases know screens of
// the layers above, so app/ adds them while it builds the scene. A phase that has not been added never runs.
class TutorialManager : public SceneObject, public shell::TutorialState {
public:
    static inline TutorialManager* instance = nullptr;

    template <std::derived_from<TutuorialPhaseBase> Phase>
    Phase* AddPhase()
    {
        auto* phase = Create<Phase>();
        m_phases[phase->GetTutorialPhase()] = phase;
        return phase;
    }

    bool IsInTutorial() const override;

    // No phase is shown to an English-language account.
    void StartQuickMatchPhase() { StartPhase(TutorialPhase::QuickMatch); }
    void StartFriendsAndGroupsPhase() { StartPhase(TutorialPhase::FriendsAndGroups); }
    void StartFriendlyMatchPhase() { StartPhase(TutorialPhase::FriendlyMatch); }
    static void PhaseFinished(TutorialPhase tutorialPhase);

    // Each of these goes to the phase that it concerns, and outside a tutorial nowhere.
    void GameItemClicked();
    void AllGameAvailableStep2();
    void AllGameAvailableStep3();
    void StartMatchmaking();
    void EndGame(nimbo::GameResult result);
    void ClaimedLevelUpReward();
    void AchievementUnlocked();
    void SelectNewbieAch();
    void SetHeadline();
    void GroupsButtonClicked();
    void PublicGroupClicked();
    void SuggestGameClicked();
    void RegisterClicked();
    void ChatLeft();

    // A phase has hidden its overlay and still counts as running.
    bool closedButNotFinishedPhase = false;

private:
    void OnStart() override;

    void StartPhase(TutorialPhase kind);
    void Pass(TutorialPhase kind, void (TutuorialPhaseBase::*hook)());

    std::map<TutorialPhase, TutuorialPhaseBase*> m_phases;
    // From the start of a newcomer's session until their first game has ended.
    bool isGoingToTutorial = false;
    Publication<TutorialManager> m_publication{instance, this};
};
