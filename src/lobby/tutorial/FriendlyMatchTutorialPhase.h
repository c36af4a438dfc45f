#pragma once

#include "lobby/tutorial/TutuorialPhaseBase.h"

// At each opening of a chat until it has ended: the chat's suggest-game button, the game menu that it opens, and then,
// for a guest, the chat's register button.
class FriendlyMatchTutorialPhase : public TutuorialPhaseBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TutorialManager")

public:
    void StartPhase() override;
    TutorialPhase GetTutorialPhase() const override { return TutorialPhase::FriendlyMatch; }
    void SendTutorialEndPhaseRequest() override;

    void SuggestGameClicked() override;
    void RegisterClicked() override;
    // A chat closed under F1 or F3 takes the overlay with it, unfinished: the next chat leads through it again.
    void ChatLeft() override;

private:
    bool m_pointsIntoChat = false;

    void GotoChatStep();
    void RegisterLater();
};
