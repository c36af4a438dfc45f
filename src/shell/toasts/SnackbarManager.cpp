/*
 * Each accepted request retires the previous toast, then creates, fills and shows its own.
 */
#include "shell/toasts/SnackbarManager.h"

#include "engine/DelayedCall.h"
#include "shell/UI_Manager.h"
#include "shell/toasts/SnackbarItem.h"
#include "transport/session/NetworkManager.h"

void SnackbarManager::NewSnackbar(const QString& content)
{
    if (NetworkManager::ActiveUser->LangCode == nimbo::NimboLanguages::EN
        || UI_Manager::Instance->IsWindowOpen(WindowType::InGame))
        return;

    if (lastCreatedSnackbar)
        lastCreatedSnackbar->Disappear();

    auto* toast = Create<SnackbarItem>();
    lastCreatedSnackbar = toast;
    toast->SetContent(content);
    toast->Appear();
    // Captures this toast, not lastCreatedSnackbar, which may point to a newer one by the time the
    // call comes.
    CallAfter(toast, snackbarTime, [toast] { toast->Disappear(); });
}
