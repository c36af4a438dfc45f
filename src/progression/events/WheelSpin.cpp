/*
 * Feeds the caller one angle per frame, waits a frame between calls, and finishes with the exact
 * end angle.
 */
#include "progression/events/WheelSpin.h"

#include <cmath>

Routine SpinWheel(double rotation, double target, Seconds time, QEasingCurve curve, std::function<void(double)> turnTo)
{
    // The whole turns already made are dropped: a wheel left at 1890 starts at 90, so a target of
    // 1800 gives a turn of 1710.
    const double start = std::fmod(rotation, 360.0);
    const double turn = target - start;
    Seconds elapsed = 0s;
    while (elapsed < time) {
        turnTo(start + turn * curve.valueForProgress(elapsed / time));
        elapsed += co_await NextFrame();
    }
    // The loop ends without a call at full progress, so this one lands the wheel; with a time of
    // zero it is the only call.
    turnTo(start + turn);
}
