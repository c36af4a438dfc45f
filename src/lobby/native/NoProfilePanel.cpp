/*
 * Runs the notice's whole life from its creation: opaque for 1.5 s, faded out by 2 s and destroyed
 * at 3 s.
 */
#include "lobby/native/NoProfilePanel.h"

#include "engine/DelayedCall.h"
#include "engine/Tween.h"

namespace {

constexpr Seconds FadeDelay = 1.5s;
constexpr Seconds FadeDuration = 0.5s;
// Must exceed FadeDelay and FadeDuration together, or the notice is cut off in mid-fade.
constexpr Seconds Lifetime = 3s;

} // namespace

void NoProfilePanel::OnCreated()
{
    const auto fade = [this](double opacity) {
        m_opacity = opacity;
        emit opacityChanged();
    };
    StartTween(this, {.from = 1, .to = 0, .duration = FadeDuration, .delay = FadeDelay, .onUpdate = fade});
    CallAfter(this, Lifetime, [this] { Destroy(); });
}
