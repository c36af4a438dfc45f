#pragma once

#include "lobby/tutorial/TutuorialPhaseBase.h"

// A phase with no steps of its own, which notes what reaches it.
template <TutorialPhase Kind>
struct SamplePhase : TutuorialPhaseBase {
    TutorialPhase GetTutorialPhase() const override { return Kind; }
    void SendTutorialEndPhaseRequest() override { heard << "end request"; }

    void EndGame(nimbo::GameResult) override { heard << "EndGame"; }
    void SetHeadline() override { heard << "SetHeadline"; }
    void PublicGroupClicked() override { heard << "PublicGroupClicked"; }
    void RegisterClicked() override { heard << "RegisterClicked"; }

    QStringList heard;
};
