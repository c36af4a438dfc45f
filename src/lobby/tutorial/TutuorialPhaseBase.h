#pragma once

#include "engine/Routine.h"
#include "lobby/tutorial/TutorialPhase.h"
#include "transport/hub/HubTypes.h"
#include "ui/stage/ViewObject.h"

#include <QColor>

// What the overlay shows until the next step.
struct TutorialStep {
    // The control under the hole, by its objectName: "UI_GamePanel/gamesPanel" looks inside another. A name holds for
    // either language and any height of screen, as coordinates would not. Without one the whole screen is dimmed.
    QString mask;
    QString description; // without one there is no box
    bool showOkButton = false;
    QString buttonText;
    std::function<void()> okButtonAction;
    // The overlay lets taps through. A step with a button of its own holds them while its control is not shown, so that
    // nothing is tapped blindly under the dim while the button is there to go on with.
    bool clickableInsideMask = false;
    // Taps pass only through the hole: for a step that the player could otherwise leave with nothing to take it up,
    // its hint left over whatever screen comes next.
    bool onlyInsideMask = false;
};

// One phase of the tutorial, and its overlay: a dimmed screen with a hole over one control, a few words and a pointing
// hand. A phase counts as running for as long as it is active.
class TutuorialPhaseBase : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TutorialManager")
    Q_PROPERTY(QString descriptionText READ DescriptionText NOTIFY stepChanged)
    Q_PROPERTY(QString descriptionButtonText READ DescriptionButtonText NOTIFY stepChanged)
    Q_PROPERTY(bool showsOkButton READ ShowsOkButton NOTIFY stepChanged)
    Q_PROPERTY(bool catchesTouches READ CatchesTouches NOTIFY stepChanged)
    Q_PROPERTY(bool catchesTouchesAroundMask READ CatchesTouchesAroundMask NOTIFY stepChanged)
    Q_PROPERTY(QColor okButtonColor MEMBER m_okButtonColor NOTIFY stepChanged)
    Q_PROPERTY(QColor okButtonTextColor MEMBER m_okButtonTextColor NOTIFY stepChanged)
    Q_PROPERTY(bool showsHand MEMBER m_showsHand NOTIFY stepChanged)
    Q_PROPERTY(bool showsBorder MEMBER m_showsBorder NOTIFY stepChanged)
    Q_PROPERTY(QRectF mask MEMBER m_mask NOTIFY moved)
    Q_PROPERTY(double boxScale MEMBER m_boxScale NOTIFY moved)
    Q_PROPERTY(bool yieldsToGame MEMBER m_yieldsToGame NOTIFY moved)

public:
    TutuorialPhaseBase();

    virtual void StartPhase() { SetActive(true); }
    virtual TutorialPhase GetTutorialPhase() const = 0;
    virtual void SendTutorialEndPhaseRequest() = 0;

    // What the player has done, from TutorialManager.
    virtual void FriendsButtonClicked() {}
    virtual void GroupsButtonClicked() {}
    virtual void PublicGroupClicked() {}
    virtual void GameItemClicked() { ClosePlanel(true); }
    virtual void EndGame(nimbo::GameResult) {}
    virtual void ClaimedLevelUpReward() {}
    virtual void AchievementUnlocked() {}
    virtual void SelectNewbieAch() {}
    virtual void SetHeadline() {}
    virtual void SuggestGameClicked() {}
    virtual void RegisterClicked() {}
    virtual void AllGameAvailableStep2() {}
    virtual void AllGameAvailableStep3() {}
    virtual void StartMatchmaking() {}
    virtual void ChatLeft() {}

    virtual void Finish();

    // Neither of these shows an overlay that is hidden. The hand points at the hole until the next step.
    void SetStep(TutorialStep step);
    void SetHand();
    void ClosePlanel(bool notFinishedPhase);

    QString DescriptionText() const { return m_step.description; }
    QString DescriptionButtonText() const { return m_step.buttonText; }
    bool ShowsOkButton() const { return m_step.showOkButton; }
    // Over the whole screen but the box's button.
    bool CatchesTouches() const { return !m_step.clickableInsideMask || (!m_holeOpen && m_step.showOkButton); }
    bool CatchesTouchesAroundMask() const { return !CatchesTouches() && m_holeOpen && m_step.onlyInsideMask; }
    Q_INVOKABLE void OkButtonClicked() const;

signals:
    void stepChanged();
    void moved();

protected:
    void OnActivated() override;

    // Holds the screen for a moment, then shows the overlay and sets the first step. The wait runs on the manager,
    // as this phase is inactive until it ends.
    void StartBehindBlocker(std::function<void()> firstStep);

    // The box button's face and label for the current step, in place of the theme's.
    void SetOkButtonColors(QColor face, QColor label);

    // For analytics.
    QString ConfirmStepName;
    QString QuitStepName;
    Seconds animationTime = 400ms;

private:
    void Hide();
    void ScaleBox(double to, Seconds duration, std::function<void()> onComplete = {});
    Routine FollowControl();
    Routine HoldThenStart(std::function<void()> firstStep);
    QRectF MaskTarget();

    class ScreenDeactivator* screenDeactivator = nullptr;
    TutorialStep m_step;
    QPointer<QQuickItem> m_control;
    QRectF m_mask;
    QRectF m_formerMask;
    double m_maskProgress = 1;
    double m_boxScale = 0;
    JobHandle m_maskTween;
    JobHandle m_boxTween;
    QColor m_okButtonColor;
    QColor m_okButtonTextColor;
    bool m_showsHand = false;
    bool m_showsBorder = false;
    bool m_yieldsToGame = false;
    bool m_holeOpen = false; // the step's control is on the screen
};
