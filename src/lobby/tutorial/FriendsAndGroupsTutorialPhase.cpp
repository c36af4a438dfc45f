#include "lobby/tutorial/FriendsAndGroupsTutorialPhase.h"

#include "messages/hub/Profile.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/requests/Request.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

void FriendsAndGroupsTutorialPhase::StartPhase()
{
    if (NetworkManager::ActiveUser->PublicGroupTutorialEnded)
        return;
    StartBehindBlocker([this] {
        BackManager::instance->BackToHome();
        // G1: the people tab of the footer.
        SetStep({.mask = "Footer/friendsTabBtn",
                 .description = LocalizationManager::GetLocalizedValue("Tut_Groups1"),
                 .clickableInsideMask = true});
        SetHand();
        QuitStepName = "Friends";
    });
}

// G2, again at every tap of the tab: the first public group.
void FriendsAndGroupsTutorialPhase::GroupsButtonClicked()
{
    SetStep({.mask = "UI_FriendsPanel/firstPublicGroup",
             .description = LocalizationManager::GetLocalizedValue("Tut_Groups2"),
             .clickableInsideMask = true});
    SetHand();
}

void FriendsAndGroupsTutorialPhase::PublicGroupClicked()
{
    GameAnalyticsManager::TutorialStep("PublicGroup");
    Finish();
}

// A lost or refused reply leaves the flag down, so that the next level-up of the kind leads here again.
void FriendsAndGroupsTutorialPhase::SendTutorialEndPhaseRequest()
{
    Request(this, NetworkManager::EndPublicGroupTutorial).Then([](const nimbo::EndPublicGroupTutorialRes& res) {
        if (res.Result)
            NetworkManager::ActiveUser.Edit().PublicGroupTutorialEnded = true;
    });
}
