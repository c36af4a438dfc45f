/*
 * Gives flying prizes a point to aim at and scales the box around it when they land or when
 * something is spent. The position is worked out afresh from the view's item on each call, so
 * callers that follow a moving target must keep asking. Punch and Shake both write the same scale,
 * which the view follows through scaleChanged.
 */
#include "shell/header/flyins/VfxTarget.h"

#include "shell/header/flyins/Punch.h"
#include "ui/stage/Stage.h"

namespace {

constexpr double PunchStrength = 0.1;
constexpr Seconds PunchDuration = 0.3s;
constexpr double ShakeScale = 1.15;
constexpr Seconds ShakeDelay = 0.68s;
constexpr Seconds SwingDuration = 0.13s;
constexpr int ShakeSwings = 4;

} // namespace

void VfxTarget::SetLanding(QQuickItem* landing)
{
    m_landing = landing;
    emit landingChanged();
}

QPointF VfxTarget::Position() const
{
    if (!m_landing)
        return {};
    return m_landing->mapToItem(&Stage::Instance->Canvas(), m_landing->boundingRect().center());
}

void VfxTarget::Punch()
{
    // Prizes can land closer together than one punch lasts. Without the cancel, two tweens would
    // write the scale in turn and the box would flicker.
    m_punch.Cancel();
    m_punch = StartTween(this, PunchTween(PunchStrength, PunchDuration, [this](double scale) { SetScale(scale); }));
}

void VfxTarget::Shake()
{
    // The swings alternate between 1 and 1.15, so their number must stay even for the box to end
    // at its normal size.
    StartTween(this, {.from = 1,
                      .to = ShakeScale,
                      .duration = SwingDuration,
                      .delay = ShakeDelay,
                      .loops = ShakeSwings,
                      .loop = Tween::Loop::Yoyo,
                      .onUpdate = [this](double scale) { SetScale(scale); }});
}

void VfxTarget::SetScale(double scale)
{
    m_scale = scale;
    emit scaleChanged();
}
