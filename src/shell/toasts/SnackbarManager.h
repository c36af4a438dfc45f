#pragma once

#include "engine/Clock.h"
#include "engine/Publication.h"
#include "engine/SceneObject.h"

class SlidingNotice;

namespace Tellmark::Quillon::Snackbar {

// Shows toasts: short texts that leave by themselves. There is no queue, and a new one sends the last one away.
class SnackbarManager : public SceneObject {
    Q_OBJECT

public:
    static inline SnackbarManager* instance = nullptr;

    static constexpr Seconds snackbarTime = 4s;

    // Takes a text that is ready to show. It is dropped for an English-language account, and during a game.
    void NewSnackbar(const QString& content);

private:
    QPointer<SlidingNotice> lastCreatedSnackbar;
    Publication<SnackbarManager> m_publication{instance, this};
};

} // namespace Tellmark::Quillon::Snackbar

using Tellmark::Quillon::Snackbar::SnackbarManager;
