/*
 * Wraps one tween in the panels' shared timing; the InBack curve dips below 0 before rising, so
 * onUpdate must accept slightly negative values.
 */
#include "progression/events/PanelOutro.h"

#include "engine/Tween.h"

JobHandle PlayPanelOutro(Owner owner, std::function<void(double)> onUpdate, std::function<void()> onEnd)
{
    return StartTween(owner, {.from = 0,
                              .to = 1,
                              .duration = PanelOutroTime,
                              .ease = QEasingCurve::InBack,
                              .onUpdate = std::move(onUpdate),
                              .onComplete = std::move(onEnd)});
}
