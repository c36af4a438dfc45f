/*
 * Runs the overlay of a tutorial phase: finds the control that a step names, keeps the hole over
 * it and animates the passage between steps. SetStep stores the step and starts the tweens, while
 * FollowControl turns their progress and the control's present place into the mask. Two signals
 * tell the view of changes, stepChanged for what a step shows and moved for geometry.
 * StartBehindBlocker opens a phase after a short wait, and Finish hides it, records it and reports
 * it.
 */
#include "lobby/tutorial/TutuorialPhaseBase.h"

#include "engine/Tween.h"
#include "lobby/tutorial/ScreenDeactivator.h"
#include "lobby/tutorial/TutorialManager.h"
#include "ui/stage/Stage.h"

namespace {

// Searches depth first through visible items only. Names in the path may have other items between
// them: for "UI_GamePanel/gamesPanel" the second name is sought at any depth below the first. The
// path must not be empty.
QQuickItem* FindShown(const QQuickItem& parent, const QStringList& path)
{
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible())
            continue;
        const bool matches = child->objectName() == path.first();
        if (matches && path.size() == 1)
            return child;
        if (QQuickItem* found = FindShown(*child, matches ? path.mid(1) : path))
            return found;
    }
    return nullptr;
}

// An empty rectangle is replaced by the centre point of the other. Opening onto a 100 by 40
// control at (200, 300) starts at (250, 320), and at half share gives 50 by 20 at (225, 310).
QRectF Between(const QRectF& from, const QRectF& to, double share)
{
    // A hole opens and closes where it is, and does not fly in from a corner.
    const QRectF start = from.isEmpty() ? QRectF(to.center(), to.center()) : from;
    const QRectF end = to.isEmpty() ? QRectF(from.center(), from.center()) : to;
    return {start.topLeft() * (1 - share) + end.topLeft() * share, start.size() * (1 - share) + end.size() * share};
}

} // namespace

TutuorialPhaseBase::TutuorialPhaseBase()
    : ViewObject(Layer::Tutorial)
{
    SetActive(false);
}

void TutuorialPhaseBase::OnActivated()
{
    StartRoutine(this, FollowControl());
}

void TutuorialPhaseBase::SetStep(TutorialStep step)
{
    m_step = std::move(step);
    // Forgotten so that the new name is looked up. MaskTarget would otherwise keep the former
    // control for as long as it is visible.
    m_control = nullptr;
    // Colours and hand go back to their defaults here, so SetOkButtonColors and SetHand have to be
    // called after SetStep.
    m_okButtonColor = m_okButtonTextColor = QColor();
    m_showsBorder = false;
    m_showsHand = false;
    m_holeOpen = !MaskTarget().isEmpty();
    emit stepChanged();

    // The hole sets out from where it is now, even if the former move was cut short.
    m_formerMask = m_mask;
    m_maskProgress = 0;
    m_maskTween.Cancel();
    m_maskTween = StartTween(this, {.duration = animationTime,
                                    .onUpdate = [this](double progress) { m_maskProgress = progress; },
                                    .onComplete =
                                        [this] {
                                            m_showsBorder = true;
                                            emit stepChanged();
                                        }});
    // With the default animationTime the box shrinks away in 200 ms and grows back in 400 ms.
    ScaleBox(0, animationTime / 2, [this] { ScaleBox(1, animationTime); });
}

void TutuorialPhaseBase::ScaleBox(double to, Seconds duration, std::function<void()> onComplete)
{
    m_boxTween.Cancel();
    m_boxTween = StartTween(this, {.from = m_boxScale,
                                   .to = to,
                                   .duration = duration,
                                   .onUpdate =
                                       [this](double scale) {
                                           m_boxScale = scale;
                                           emit moved();
                                       },
                                   .onComplete = std::move(onComplete)});
}

void TutuorialPhaseBase::SetOkButtonColors(QColor face, QColor label)
{
    m_okButtonColor = face;
    m_okButtonTextColor = label;
    emit stepChanged();
}

void TutuorialPhaseBase::SetHand()
{
    m_showsHand = true;
    emit stepChanged();
}

void TutuorialPhaseBase::OkButtonClicked() const
{
    // A copy, because the action usually sets the next step.
    if (const auto action = m_step.okButtonAction)
        action();
}

// The control may still be loading when its step is set, and later it scrolls, pops in or is mirrored. Off the screen
// there is nothing to follow, and a step may wait there for long: a look now and then is enough.
Routine TutuorialPhaseBase::FollowControl()
{
    constexpr Seconds HiddenLook = 0.5s;
    while (true) {
        if (Stage::Instance && !Stage::Instance->Window().isExposed()) {
            co_await Wait(HiddenLook);
            continue;
        }
        const QRectF target = MaskTarget();
        if (const bool open = !target.isEmpty(); open != m_holeOpen) {
            m_holeOpen = open;
            emit stepChanged();
        }
        // Once the progress is 1 this is the target itself, so the hole keeps up with a control
        // that moves after the animation.
        const QRectF mask = Between(m_formerMask, target, m_maskProgress);
        const bool isGameOpen = shell::gameScreen->IsGameOpen();
        if (mask != m_mask || isGameOpen != m_yieldsToGame) {
            m_mask = mask;
            m_yieldsToGame = isGameOpen;
            emit moved();
        }
        co_await NextFrame();
    }
}

QRectF TutuorialPhaseBase::MaskTarget()
{
    if (m_step.mask.isEmpty() || !Stage::Instance)
        return {};
    const QQuickItem& canvas = Stage::Instance->Canvas();
    // Searches again only when the control has been destroyed, which clears the QPointer, or
    // hidden.
    if (!m_control || !m_control->isVisible())
        m_control = FindShown(canvas, m_step.mask.split('/'));
    // In canvas coordinates and cut to the canvas: a control scrolled wholly off it gives an empty
    // rectangle, and the hole closes.
    return m_control ? m_control->mapRectToItem(&canvas, m_control->boundingRect()) & canvas.boundingRect() : QRectF();
}

void TutuorialPhaseBase::ClosePlanel(bool notFinishedPhase)
{
    // Set before hiding, so that IsInTutorial does not fall in between for a phase that is to go
    // on.
    TutorialManager::instance->closedButNotFinishedPhase = notFinishedPhase;
    Hide();
}

void TutuorialPhaseBase::StartBehindBlocker(std::function<void()> firstStep)
{
    TutorialManager& manager = *TutorialManager::instance;
    if (!screenDeactivator)
        screenDeactivator = manager.Create<ScreenDeactivator>();
    screenDeactivator->SetActive(true);
    StartRoutine(&manager, HoldThenStart(std::move(firstStep)));
}

Routine TutuorialPhaseBase::HoldThenStart(std::function<void()> firstStep)
{
    constexpr Seconds Hold = 400ms;
    co_await Wait(Hold);
    screenDeactivator->SetActive(false);
    // Called on the base by name, because an override that itself begins with StartBehindBlocker
    // would start the wait over again.
    TutuorialPhaseBase::StartPhase();
    firstStep();
}

void TutuorialPhaseBase::Finish()
{
    Hide();
    TutorialManager::PhaseFinished(GetTutorialPhase());
    SendTutorialEndPhaseRequest();
}

void TutuorialPhaseBase::Hide()
{
    SetActive(false);
    m_showsHand = false;
    emit stepChanged();
}
