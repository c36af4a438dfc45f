/*
 * Routes back requests to the newest window on the stack. The key passes through CheckBack, where
 * a tutorial or the lock can stop it; BackToHome calls BackClicked directly and so ignores both.
 */
#include "shell/windows/BackManager.h"

#include "engine/Log.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/UI_WindowBase.h"
#include "ui/stage/Stage.h"

void BackManager::OnCreated()
{
    if (Stage::Instance)
        connect(Stage::Instance, &Stage::backPressed, this, &BackManager::CheckBack);
}

void BackManager::CheckBack()
{
    if (!shell::tutorial->IsInTutorial() && !dontDoAnything)
        BackClicked();
}

void BackManager::BackClicked()
{
    if (backStack.isEmpty())
        return;
    // The window may take itself off the stack during this call, so the entry must not be used
    // afterwards.
    backStack.last()->OnBackClicked();
    SoundManager::PlayBackSfx();
}

// The passes are counted, so that a window whose back opens another cannot keep this going for ever.
void BackManager::BackToHome()
{
    for (auto passes = backStack.size(); passes > 0 && !backStack.isEmpty(); --passes) {
        // Home is left open, and the remaining passes then do nothing.
        if (backStack.last()->GetWindowType() != WindowType::GameSelection)
            BackClicked();
    }
    UI_Manager::Instance->OpenWindow(WindowType::GameSelection);
}

void BackManager::SetDontDoAnything(bool locked)
{
    dontDoAnything = locked;
    Log::Info(QString("DontDoAnything = %1").arg(locked ? "True" : "False"));
}
