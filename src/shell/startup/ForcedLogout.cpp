/*
 * Answers a forced logout by resigning an open game and, unless the user's language is EN, by
 * putting up a dialog whose button restarts the game.
 */
#include "shell/startup/ForcedLogout.h"

#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"

void ForcedLogout::OnActivated()
{
    // Bound to the active state, so an inactive object does not react. OnDeactivated must undo it.
    NetworkManager::ServerForceLogout.Subscribe(this, [this](const nimbo::ForceLogout&) { OnForceLogout(); });
}

void ForcedLogout::OnDeactivated()
{
    NetworkManager::ServerForceLogout.Unsubscribe(this);
}

void ForcedLogout::OnForceLogout()
{
    if (UI_Manager::Instance->IsWindowOpen(WindowType::InGame))
        shell::gameScreen->ConfirmResignClicked();
    if (NetworkManager::ActiveUser->LangCode == nimbo::NimboLanguages::EN)
        return;

    // The lock alone would not keep the dialog up: the resigned game lifts it as it closes.
    BackManager::instance->SetDontDoAnything(true);
    // The back button cannot dismiss the dialog, and the handler ignores its argument, so the
    // restart follows whatever value it gets.
    DialogBoxManager::instance->NewDialogBox(this, {.content = LocalText::Key("OnForceLogout"),
                                                    .onRightButtonClick = [](bool) { NetworkManager::RestartGame(); },
                                                    .closesOnBack = false});
}
