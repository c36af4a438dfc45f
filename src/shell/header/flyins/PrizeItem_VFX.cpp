/*
 * Flies one prize from the middle of the canvas to a target in the header. Creation starts a
 * scatter and a punch of the icon side by side; the end of the punch starts the jump, and the end
 * of the jump starts the landing. Every step writes the position or the scale and emits the one
 * change signal that the view is bound to. Landing punches the target's box, shrinks the icon and
 * finally destroys the object.
 */
#include "shell/header/flyins/PrizeItem_VFX.h"

#include "engine/DelayedCall.h"
#include "engine/Random.h"
#include "shell/header/flyins/Punch.h"
#include "ui/stage/Stage.h"

#include <QLineF>

namespace {

constexpr QPointF BurstCentre(Stage::CanvasWidth / 2, Stage::ShortestCanvas / 2);
constexpr double NearestScatter = 70;
constexpr double FarthestScatter = 300;
constexpr double ArcPerPower = 260;
constexpr Seconds PunchDuration = 0.35s;
constexpr Seconds ShrinkDuration = 0.35s;
constexpr Seconds StaysAfterLanding = 2s;

} // namespace

PrizeItem_VFX::PrizeItem_VFX(QString art, VfxTarget* target, QEasingCurve::Type ease)
    : ViewObject(Layer::FlyIns)
    , m_art(std::move(art))
    , m_target(target)
    , m_ease(ease)
    , m_position(BurstCentre)
{
}

void PrizeItem_VFX::OnCreated()
{
    Burst();
    Tween punch = PunchTween(1, PunchDuration, [this](double scale) { SetIconScale(scale); });
    punch.onComplete = [this] { Jump(); };
    StartTween(this, std::move(punch));
}

void PrizeItem_VFX::Burst()
{
    const double distance = Random::Instance->Range(NearestScatter, FarthestScatter);
    const QPointF scatter = QLineF::fromPolar(distance, Random::Instance->Range(0.0, 360.0)).p2();
    // Lasts as long as the punch whose end calls Jump, so the scatter is done when Jump takes
    // m_position as its start. OutBack carries the prize a little past its scatter point before it
    // settles.
    StartTween(this, {.duration = PunchDuration,
                      .ease = QEasingCurve::OutBack,
                      .onUpdate = [this, scatter](double way) { SetPosition(BurstCentre + scatter * way); }});
}

void PrizeItem_VFX::Jump()
{
    // The sign of the power sets the side of the arc: positive bows up the canvas, negative bows
    // down. A power of 0.5 gives 130.
    const double arc = ArcPerPower * Random::Instance->Range(_jumpPower1, _JumpPower2);
    const Seconds duration(Random::Instance->Range(_cycleLength1.count(), _cycleLength2.count()));
    // The target is asked on every step, because a switch of language moves it to the other side.
    const auto fly = [this, arc, start = m_position](double way) {
        // If the target has been deleted, the end becomes the start, and the prize only swings out
        // and back before it lands.
        const QPointF end = m_target ? m_target->Position() : start;
        // 4 * way * (1 - way) is 0 at both ends and 1 halfway, so the path leaves the straight
        // line by exactly `arc` at its middle and still ends on the target.
        SetPosition(start + (end - start) * way - QPointF(0, 4 * arc * way * (1 - way)));
    };
    StartTween(this, {.duration = duration, .ease = m_ease, .onUpdate = fly, .onComplete = [this] { Land(); }});
}

void PrizeItem_VFX::Land()
{
    m_reachedTarget = true;
    emit changed();
    StartTween(this, {.from = 1,
                      .to = 0,
                      .duration = ShrinkDuration,
                      .ease = QEasingCurve::InOutQuad,
                      .onUpdate = [this](double scale) { SetIconScale(scale); }});
    if (m_target)
        m_target->Punch();
    // The stay must outlast ShrinkDuration, or the icon would vanish before it has shrunk.
    CallAfter(this, StaysAfterLanding, [this] { Destroy(); });
}

void PrizeItem_VFX::SetPosition(QPointF position)
{
    m_position = position;
    emit changed();
}

void PrizeItem_VFX::SetIconScale(double scale)
{
    m_iconScale = scale;
    emit changed();
}
