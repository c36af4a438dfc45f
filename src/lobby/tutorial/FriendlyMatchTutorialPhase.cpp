#include "lobby/tutorial/FriendlyMatchTutorialPhase.h"

#include "messages/hub/Profile.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/requests/Request.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

#include <utility>

// Straight away, as the chat is already on screen: F1, the suggest-game button.
void FriendlyMatchTutorialPhase::StartPhase()
{
    if (NetworkManager::ActiveUser->FriendlyMatchTutorialEnded)
        return;
    TutuorialPhaseBase::StartPhase();
    SetStep({.mask = "ChatUiManager/suggestGameButton",
             .description = LocalizationManager::GetLocalizedValue("Tut_FriendlyMatch1"),
             .clickableInsideMask = true});
    SetHand();
    m_pointsIntoChat = true;
    ConfirmStepName = QuitStepName = QString();
}

// F2: the game menu that the button opens, until the player has read it.
void FriendlyMatchTutorialPhase::SuggestGameClicked()
{
    m_pointsIntoChat = false;
    SetStep({.mask = "ChatGameRequestPanel/gameMenu",
             .description = LocalizationManager::GetLocalizedValue("Tut_FriendlyMatch2"),
             .showOkButton = true,
             .buttonText = LocalizationManager::GetLocalizedValue("Continue"),
             .okButtonAction = [this] { GotoChatStep(); }});
    GameAnalyticsManager::TutorialStep("GameMenu");
}

// Back in the chat. A registered player has seen all of it; a guest is shown F3, the register button.
void FriendlyMatchTutorialPhase::GotoChatStep()
{
    BackManager::instance->SetDontDoAnything(false);
    BackManager::instance->BackClicked();
    if (NetworkManager::ActiveUser->IsVerified) {
        Finish();
        return;
    }
    SetStep({.mask = "ChatUiManager/registerButton",
             .description = LocalizationManager::GetLocalizedValue("Tut_FriendlyMatch3"),
             .showOkButton = true,
             .buttonText = LocalizationManager::GetLocalizedValue("Later"),
             .okButtonAction = [this] { RegisterLater(); },
             .clickableInsideMask = true});
    SetOkButtonColors(QColor::fromRgbF(1, 1, 1, 1), QColor::fromRgbF(0.2666667f, 0.5411765f, 1, 1));
    SetHand();
    m_pointsIntoChat = true;
}

void FriendlyMatchTutorialPhase::ChatLeft()
{
    if (std::exchange(m_pointsIntoChat, false))
        ClosePlanel(false);
}

void FriendlyMatchTutorialPhase::RegisterClicked()
{
    Finish();
    GameAnalyticsManager::TutorialStep("Register");
}

void FriendlyMatchTutorialPhase::RegisterLater()
{
    m_pointsIntoChat = false;
    BackManager::instance->BackToHome();
    Finish();
    GameAnalyticsManager::TutorialStep("RegisterLater");
}

// A lost or refused reply leaves the flag down, so that the next chat opened leads through it again.
void FriendlyMatchTutorialPhase::SendTutorialEndPhaseRequest()
{
    Request(this, NetworkManager::EndFriendlyMacthTutorial).Then([](const nimbo::EndFriendlyMacthTutorialRes& res) {
        if (res.Result)
            NetworkManager::ActiveUser.Edit().FriendlyMatchTutorialEnded = true;
    });
}
