#pragma once

#include "engine/Job.h"
#include "engine/Owner.h"

#include <functional>

// Unlike a routine, a delayed call still comes when its owner has been deactivated. It ends with its owner.
JobHandle CallAfter(Owner owner, Seconds delay, std::function<void()> call);
JobHandle CallNextFrame(Owner owner, std::function<void()> call);
// In a frame of its own, which does not wait for the frame rate: for a step that is not part of an animation.
JobHandle CallSoon(Owner owner, std::function<void()> call);
void CancelDelayedCalls(const QObject* owner);
