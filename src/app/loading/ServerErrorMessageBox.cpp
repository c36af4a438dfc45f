/*
 * Starts hidden, swaps in a server message after a second's delay, and lets the player quit the
 * app.
 */
#include "app/loading/ServerErrorMessageBox.h"

#include "engine/DelayedCall.h"
#include "platform/Lifecycle.h"

namespace {

constexpr Seconds MessageDelay = 1s;

} // namespace

ServerErrorMessageBox::ServerErrorMessageBox()
    : ViewObject(Layer::Dialogs)
{
    SetActive(false);
}

void ServerErrorMessageBox::SetPanel(const QString& message)
{
    if (message.isEmpty())
        return;
    // The message is captured by copy, because the caller's string may be gone when the delay
    // ends.
    CallAfter(this, MessageDelay, [this, message] {
        text = message;
        emit textChanged();
    });
}

void ServerErrorMessageBox::Quit() const
{
    platform::Lifecycle::Instance->Quit();
}
