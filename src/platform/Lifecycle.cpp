/*
 * Emits a signal only for a real change of state, and no other once quitting has begun.
 */
#include "platform/Lifecycle.h"

namespace platform {

void Lifecycle::Quit()
{
    // The flag is set before the signal, so a handler may call Quit again.
    if (!std::exchange(m_isQuitting, true))
        emit Quitting();
}

void Lifecycle::SetFocus(bool hasFocus)
{
    if (!m_isQuitting && std::exchange(m_hasFocus, hasFocus) != hasFocus)
        emit FocusChanged(hasFocus);
}

void Lifecycle::SetPaused(bool isPaused)
{
    if (isPaused)
        SetFocus(false);
    if (!m_isQuitting && std::exchange(m_isPaused, isPaused) != isPaused)
        emit PauseChanged(isPaused);
}

} // namespace platform
