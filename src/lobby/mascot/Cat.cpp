/*
 * Flies the mascot from perch to perch and lets the user hold it. A routine begun on activation
 * starts the flights, a press stops the one under way, and no new one starts during the touch.
 * Flight, pose, spray and long press have a handle each, so that one can be cancelled without the
 * others.
 */
#include "lobby/mascot/Cat.h"

#include "engine/DelayedCall.h"
#include "engine/Tween.h"
#include "ui/theme/Appearance.h"

namespace {

constexpr Seconds FlightTime = 5s;
constexpr Seconds TimeBetweenFlights = 8s;
constexpr Seconds LongPressTime = 1s;
constexpr Seconds PoseTime = 0.5s;
constexpr auto SprayTime = 1200ms;
constexpr double HeldSize = 0.75;
constexpr double HeldLean = -120;

bool IsWatched()
{
    return Appearance::Instance && Appearance::Instance->IsOnScreen();
}

} // namespace

Cat::Cat()
    : ViewObject(Layer::Embedded)
{
    SetActive(false);
}

void Cat::OnActivated()
{
    GunDown();
    StartRoutine(this, MoveLoop());
}

void Cat::OnDeactivated()
{
    StopFlying();
    // A touch cut off by hiding may get no release, and MoveLoop would then wait without end.
    isInTouch = false;
    Set(m_isHolding, false);
}

Routine Cat::MoveLoop()
{
    for (;;) {
        co_await WaitWhile([this] { return isInTouch; });
        FlyTo(catMovePoses.at(currentTarget));
        // Counted from the start of the flight: 5 of the 8 seconds are flying, and 3 are left on
        // the perch.
        co_await Wait(TimeBetweenFlights);
        currentTarget = (currentTarget + 1) % catMovePoses.size();
    }
}

void Cat::FlyTo(QPointF perch)
{
    // A flight takes a frame for each step, and a hidden app should sleep.
    if (!IsWatched()) {
        Drag(perch);
        return;
    }
    Set(m_isFlying, true);
    const auto step = [this, from = m_position, perch](double part) {
        Drag(from + (perch - from) * part);
        if (!IsWatched())
            StopFlying();
    };
    m_flight = StartTween(
        this, {.duration = FlightTime, .ease = QEasingCurve::InOutSine, .onUpdate = step, .onComplete = [this] {
                   StopFlying();
               }});
}

void Cat::StopFlying()
{
    m_flight.Cancel();
    Set(m_isFlying, false);
}

void Cat::Press()
{
    isInTouch = true;
    StopFlying();
    m_pose.Cancel();
    // A second press within the second gets its own full time.
    m_longPress.Cancel();
    m_longPress = CallAfter(this, LongPressTime, [this] { LongPress(); });
}

void Cat::Drag(QPointF to)
{
    m_position = to;
    emit moved();
}

void Cat::LongPress()
{
    // Release leaves the timer running, so after a short tap this still gets called and must do
    // nothing.
    if (!isInTouch)
        return;
    Fire();
    Set(m_isHolding, true);
    Pose(HeldSize, HeldLean);
}

void Cat::Release()
{
    isInTouch = false;
    Set(m_isHolding, false);
    Pose(RestingSize, 0);
    Fire();
}

void Cat::Pose(double size, double lean)
{
    // Starts from the present size and lean, so a pose that interrupts another makes no jump.
    const auto blend = [this, size, lean, formerSize = m_size, formerLean = m_lean](double part) {
        m_size = std::lerp(formerSize, size, part);
        m_lean = std::lerp(formerLean, lean, part);
        emit posed();
    };
    m_pose.Cancel();
    m_pose = StartTween(this, {.duration = PoseTime, .onUpdate = blend});
}

void Cat::Fire()
{
    if (isFiring)
        return;
    Set(isFiring, true);
    m_spray = CallAfter(this, SprayTime, [this] { GunDown(); });
}

void Cat::GunDown()
{
    m_spray.Cancel();
    Set(isFiring, false);
}

void Cat::Set(bool& state, bool value)
{
    if (std::exchange(state, value) != value)
        emit stateChanged();
}

int Cat::SprayMilliseconds()
{
    return int(SprayTime.count());
}
