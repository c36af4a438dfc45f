#pragma once

#include "engine/Routine.h"

#include <QEasingCurve>

#include <functional>

// How the progression's wheels turn to their stop. The turn starts from the wheel's angle within one turn, so that
// every spin makes its whole turns before the slot, follows the curve over the time given and ends exactly on the
// target.
Routine SpinWheel(double rotation, double target, Seconds time, QEasingCurve curve, std::function<void(double)> turnTo);
