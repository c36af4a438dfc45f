#pragma once

#include "lobby/tutorial/TutuorialPhaseBase.h"

namespace common::nimbo {
struct EndTutorialGameRes;
}

// A newcomer's first session: into a first game, and after it to the profile, where the achievement of that game
// becomes the headline. In the Default kind the player taps the highlighted tile and plays a local game; in the
// AllGameAvailable kind any game and mode, in a real quick match.
class QuickMatchTutorialPhase : public TutuorialPhaseBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TutorialManager")

public:
    void StartPhase() override;
    TutorialPhase GetTutorialPhase() const override { return TutorialPhase::QuickMatch; }
    // The end of the first game is this phase's one report to the hub.
    void SendTutorialEndPhaseRequest() override {}

    void GameItemClicked() override;
    void EndGame(nimbo::GameResult result) override;
    void ClaimedLevelUpReward() override;
    void AchievementUnlocked() override;
    void SelectNewbieAch() override;
    void SetHeadline() override;
    void AllGameAvailableStep2() override;
    void AllGameAvailableStep3() override;
    void StartMatchmaking() override;

private:
    void DefaultStep1();
    void AllGameAvailableStep1();
    void AllGameAvailableStep1b();
    void AllGameAvailableStep4();
    void AllGameAvailableStep5();
    void GotoSelectNewbieAch();
    void End();
    void OnEndTutorialGame(const nimbo::EndTutorialGameRes& res);

    // The player has reached the mode cards once, and a new pick of a game goes straight back to them.
    bool returnFromAllGameAvailableStep5 = false;
};
