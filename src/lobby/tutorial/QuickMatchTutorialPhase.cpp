#include "lobby/tutorial/QuickMatchTutorialPhase.h"

#include "engine/Log.h"
#include "lobby/Ports.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/modes/UI_ModeSelectionPanel.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/GameSession.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

using nimbo::TutorialTypeItem;

namespace {

// The box with the level reached waits until the reward has flown to the header.
constexpr Seconds LevelUpBoxDelay = 2.7s;

// The holes, by the names of the controls under them.
const QString AnyGameTile = "UI_GamePanel/gamesPanel/joinButton";
const QString GamesList = "UI_GamePanel/gamesListScroll";
const QString FirstModeCard = "UI_ModeSelectionPanel/cardButton";
const QString AchievementsList = "UI_RegisterLoginPanel/achsParent";
const QString SetHeadlineButton = "Window_ProfileAchievementDetail/setHeadlineBtn";

QString Localised(const char* key)
{
    return LocalizationManager::GetLocalizedValue(key);
}

TutorialTypeItem Kind()
{
    return NetworkManager::Configs->Configs->TutorialType;
}

bool IsEnglish()
{
    return NetworkManager::ActiveUser->LangCode == nimbo::NimboLanguages::EN;
}

void Trace(const QString& step)
{
    Log::Info("QuickMatchTutorialPhase> " + step);
}

// A pick that comes back to the cards opens the mode selection just after its step is set, and the window sets its
// fees again as it opens.
Routine FreeTheFirstModeCard()
{
    co_await NextFrame();
    if (UI_ModeSelectionPanel::instance)
        UI_ModeSelectionPanel::instance->MakeFreeForTutorial();
}

} // namespace

void QuickMatchTutorialPhase::StartPhase()
{
    StartBehindBlocker([this] {
        if (Kind() == TutorialTypeItem::Default)
            DefaultStep1();
        else if (Kind() == TutorialTypeItem::AllGameAvailable)
            AllGameAvailableStep1();
    });
}

// D1: one tile, with the list held still under it.
void QuickMatchTutorialPhase::DefaultStep1()
{
    UI_GamePanel::instance->SetGamesScrollInteractable(false);
    SetStep({.mask = AnyGameTile, .description = Localised("Tut_QuickMatch1"), .clickableInsideMask = true});
    SetHand();
}

// The tile has been tapped, and the lobby goes on to the local game.
void QuickMatchTutorialPhase::GameItemClicked()
{
    ClosePlanel(true);
    GameAnalyticsManager::TutorialStep("Game");
}

void QuickMatchTutorialPhase::AllGameAvailableStep1()
{
    SetStep({.description = Localised("Tut_QuickMatch2"),
             .showOkButton = true,
             .buttonText = Localised("Continue"),
             .okButtonAction = [this] { AllGameAvailableStep1b(); }});
    GameAnalyticsManager::TutorialStepAllGames("Welcome");
}

void QuickMatchTutorialPhase::AllGameAvailableStep1b()
{
    SetStep({.description = Localised("Tut_QuickMatch3"),
             .showOkButton = true,
             .buttonText = Localised("Continue"),
             .okButtonAction = [this] { AllGameAvailableStep2(); }});
    GameAnalyticsManager::TutorialStepAllGames("WelcomeClosed");
}

// A2, and again whenever the mode selection is closed before a game: any game of the list.
void QuickMatchTutorialPhase::AllGameAvailableStep2()
{
    SetStep({.mask = GamesList, .clickableInsideMask = true});
}

void QuickMatchTutorialPhase::AllGameAvailableStep3()
{
    GameAnalyticsManager::TutorialStepAllGames("GameTip1");
    if (returnFromAllGameAvailableStep5) {
        AllGameAvailableStep5();
        return;
    }
    SetStep({.description = Localised("Tut_QuickMatch4"),
             .showOkButton = true,
             .buttonText = Localised("Continue"),
             .okButtonAction = [this] { AllGameAvailableStep4(); }});
}

void QuickMatchTutorialPhase::AllGameAvailableStep4()
{
    GameAnalyticsManager::TutorialStepAllGames("GameTip1Closed");
    SetStep({.description = Localised("Tut_QuickMatch5"),
             .showOkButton = true,
             .buttonText = Localised("Continue"),
             .okButtonAction = [this] { AllGameAvailableStep5(); }});
    GameAnalyticsManager::TutorialStepAllGames("GameTip2");
}

// A5: the first mode card, which costs nothing this time.
void QuickMatchTutorialPhase::AllGameAvailableStep5()
{
    returnFromAllGameAvailableStep5 = true;
    StartRoutine(this, FreeTheFirstModeCard());
    SetStep({.mask = FirstModeCard, .clickableInsideMask = true});
    GameAnalyticsManager::TutorialStepAllGames("GameTip2Closed");
}

void QuickMatchTutorialPhase::StartMatchmaking()
{
    SetStep({.mask = GamesList, .clickableInsideMask = true});
    GameAnalyticsManager::TutorialStep("StartMatchmaking");
}

// E: the screen waits, dimmed, for the achievement of the first game.
void QuickMatchTutorialPhase::EndGame(nimbo::GameResult result)
{
    // Without a reply no achievement comes to end E, and the screen is let go. The hub still counts the first game as
    // not played, and the next session starts the phase again.
    const auto release = [this] { ClosePlanel(false); };
    Request(this, NetworkManager::EndTutorialGame, result)
        .WithOverlay()
        .OnNull(release)
        .OnLost(release)
        .Then([this](const auto& res) { OnEndTutorialGame(res); });
    UI_GamePanel::instance->SetGamesScrollInteractable(true);

    TutorialManager& manager = *TutorialManager::instance;
    // An English-language account has been led by no overlay, and after its first game by nothing at all.
    if (IsEnglish())
        manager.closedButNotFinishedPhase = false;
    // The Default kind hid the overlay for its local game, and shows it again for the steps that follow it.
    else if (manager.closedButNotFinishedPhase && !IsActiveSelf())
        TutuorialPhaseBase::StartPhase();

    SetStep({.showOkButton = true, .buttonText = Localised("Continue")});
}

void QuickMatchTutorialPhase::OnEndTutorialGame(const nimbo::EndTutorialGameRes& res)
{
    Log::Info(QString("OnEndTutorialGame: ") + (res.HasReward ? "true" : "false"));
    if (!res.HasReward)
        return;
    ResourceManager::instance->IncreaseReward(res.Reward, NetworkManager::GetWinVipBonusValue(res.Reward->Coin), "Game",
                                              "RurizIvi_0");
    if (res.Reward->XP > 0)
        lobby::levelCheck->CheckIfLevelUped(LevelUpBoxDelay);
}

void QuickMatchTutorialPhase::ClaimedLevelUpReward()
{
    Trace("ClaimedLevelUpReward");
}

// H1, over the profile that the achievement's pop-up has opened.
void QuickMatchTutorialPhase::AchievementUnlocked()
{
    Trace("AchievementUnlocked");
    SetStep({.description = Localised("Tut_QuickMatch6"),
             .showOkButton = true,
             .buttonText = Localised("Continue"),
             .okButtonAction = [this] { GotoSelectNewbieAch(); }});
    GameAnalyticsManager::TutorialStepAllGames("ProfilePop");
}

// H2: the achievements, of which only the first game's answers a tap.
void QuickMatchTutorialPhase::GotoSelectNewbieAch()
{
    Trace("GotoSelectNewbieAch");
    GameAnalyticsManager::TutorialStepAllGames("ProflePopClose");
    SetStep({.mask = AchievementsList,
             .description = Localised("Tut_QuickMatch8"),
             .clickableInsideMask = true,
             .onlyInsideMask = true});
    GameAnalyticsManager::TutorialStepAllGames("NewAchivmentOpen");
}

// H3: its detail, and the button that makes it the headline.
void QuickMatchTutorialPhase::SelectNewbieAch()
{
    Trace("SelectNewbieAch");
    SetStep({.mask = SetHeadlineButton, .clickableInsideMask = true, .onlyInsideMask = true});
    SetHand();
    GameAnalyticsManager::TutorialStepAllGames("NewAchivmentSelect");
}

void QuickMatchTutorialPhase::SetHeadline()
{
    Trace("SetHeadline");
    SetStep({.description = Localised("Tut_QuickMatch7"),
             .showOkButton = true,
             .buttonText = Localised("Lets_Go"),
             .okButtonAction = [this] { End(); }});
    GameAnalyticsManager::TutorialStepAllGames("LetsGoPop");
}

void QuickMatchTutorialPhase::End()
{
    GameAnalyticsManager::TutorialStepAllGames("LetsGoPopClose");
    TutorialManager::instance->closedButNotFinishedPhase = false;
    Finish();
    BackManager::instance->BackToHome();
}
