/*
 * Runs a looping routine while the panel is active, and cancels it when the panel is deactivated.
 */
#include "chat/widgets/ChatLoadingPanel.h"

ChatLoadingPanel::ChatLoadingPanel()
    : ViewObject(Layer::Embedded)
{
}

void ChatLoadingPanel::OnActivated()
{
    SetText({});
    currentDots = 0;
    anim.Cancel();
    anim = StartRoutine(this, Animate());
}

void ChatLoadingPanel::OnDeactivated()
{
    anim.Cancel();
}

Routine ChatLoadingPanel::Animate()
{
    for (;;) {
        SetText(loadingText + '.');
        ++currentDots;
        co_await Wait(EachDot);
        // The text shows one, two and three dots for half a second each, then stays empty until
        // the next frame.
        if (currentDots == MostDots) {
            SetText({});
            currentDots = 0;
        }
        co_await NextFrame();
    }
}

void ChatLoadingPanel::SetText(QString text)
{
    loadingText = std::move(text);
    emit loadingTextChanged();
}
