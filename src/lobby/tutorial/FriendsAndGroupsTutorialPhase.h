#pragma once

#include "lobby/tutorial/TutuorialPhaseBase.h"

// After the level-up that opens the public groups: the people tab, its groups tab, and into a public group.
class FriendsAndGroupsTutorialPhase : public TutuorialPhaseBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TutorialManager")

public:
    void StartPhase() override;
    TutorialPhase GetTutorialPhase() const override { return TutorialPhase::FriendsAndGroups; }
    void SendTutorialEndPhaseRequest() override;

    void GroupsButtonClicked() override;
    void PublicGroupClicked() override;
};
