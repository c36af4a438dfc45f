/*
 * Wraps each dialog in a DialogBox and adds it before OpenWindow, which is given only the type.
 */
#include "shell/dialogs/DialogBoxManager.h"

#include "engine/Log.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBox.h"

void DialogBoxManager::NewDialogBox(Owner owner, Dialog dialog)
{
    Log::Info("***********");
    UI_Manager::Instance->RemoveAndAddWindow(Create<DialogBox>(owner, std::move(dialog)));
    UI_Manager::Instance->OpenWindow(WindowType::DialogBox);
}
