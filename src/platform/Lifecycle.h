#pragma once

#include "engine/Publication.h"

#include <QObject>

namespace platform {

// Whether the app has the player's attention, and its end. This class keeps the state and leaves the process alone,
// which is what a test wants; LocalLifecycle ties it to the desktop.
class Lifecycle : public QObject {
    Q_OBJECT

public:
    static inline Lifecycle* Instance;

    bool HasFocus() const { return m_hasFocus; }
    bool IsPaused() const { return m_isPaused; }
    bool IsQuitting() const { return m_isQuitting; }

    // Returns to its caller. Quitting is the last signal: no loss of focus follows that would save wiped data again.
    void Quit();

    // What the system reports. As on a phone, a paused app has lost the focus first.
    void SetFocus(bool hasFocus);
    void SetPaused(bool isPaused);

signals:
    void FocusChanged(bool hasFocus);
    void PauseChanged(bool isPaused);
    void Quitting();

private:
    bool m_hasFocus = true;
    bool m_isPaused = false;
    bool m_isQuitting = false;
    Publication<Lifecycle> m_publication{Instance, this};
};

} // namespace platform
