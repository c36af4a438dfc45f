/*
 * Runs the show of a correct answer's points as one timed routine: the parts stand, the sum flies,
 * lands, and the view destroys itself. QML follows it through three values that share the signal
 * `changed`.
 */
#include "games/zelkor/screens/ZelkorScoreSumUp.h"

#include "engine/Tween.h"

namespace {

constexpr auto OutroTime = 1s;

} // namespace

// The rest after the fixed points came from time: 850 added with 100 fixed leaves 750.
ZelkorScoreSumUp::ZelkorScoreSumUp(const ZelkorScoredAnswer& scored, VfxTarget* target)
    : ViewObject(Layer::Embedded)
    , timePoint(scored.addedScore - m_positivePoint)
    , scoreSumPoint(scored.addedScore)
    , m_saidYes(scored.answer == ZelkorAnswer::Yes)
    , scoreTarget(target)
{
}

void ZelkorScoreSumUp::HideParts()
{
    m_showsParts = false;
    emit changed();
}

Routine ZelkorScoreSumUp::Play()
{
    co_await Wait(ZelkorLogic::SumUpStay);
    // May already have happened when a new question came; doing it again is harmless.
    HideParts();
    const auto fly = [this](double flight) {
        m_flight = flight;
        emit changed();
    };
    StartTween(this, {.duration = ZelkorLogic::SumUpFlight, .ease = QEasingCurve::InBack, .onUpdate = fly});

    // The tween runs alongside this wait and has the same length, so the landing falls at its end.
    co_await Wait(ZelkorLogic::SumUpFlight);
    m_hasLanded = true;
    emit changed();

    co_await Wait(OutroTime);
    Destroy();
}
