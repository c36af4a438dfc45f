#pragma once

#include "engine/Job.h"
#include "engine/Owner.h"

#include <functional>

// How a panel of the events leaves by itself: its outro runs from 0, shown, to 1, gone, in a third of a second,
// easing in as it shrinks, and then the panel's end runs.
inline constexpr Seconds PanelOutroTime = 0.35s;

JobHandle PlayPanelOutro(Owner owner, std::function<void(double)> onUpdate, std::function<void()> onEnd);
