/*
 * Opening and closing set IsOpen and the active state, and the activation hooks then keep the back
 * stack in step.
 */
#include "shell/windows/UI_WindowBase.h"

#include "shell/UI_Manager.h"
#include "shell/windows/BackManager.h"

UI_WindowBase::UI_WindowBase(WindowType type, Layer layer)
    : ViewObject(layer)
    , m_type(type)
{
    LeaveWindowWhenHidden();
    SetActive(false);
}

void UI_WindowBase::ShowWindow(const WindowArgs&)
{
    IsOpen = true;
    SetActive(true);
    BringToFront();
}

void UI_WindowBase::OnBackClicked()
{
    Close();
}

void UI_WindowBase::Back()
{
    BackManager::instance->BackClicked();
}

void UI_WindowBase::Close()
{
    IsOpen = false;
    SetActive(false);
}

void UI_WindowBase::OnActivated()
{
    if (JoinsBackStack())
        BackManager::instance->PushInBackStack(this);
    AnimatePopup();
}

void UI_WindowBase::OnDeactivated()
{
    // Uses the same condition as the push, so that each entry is matched by its removal.
    if (JoinsBackStack())
        BackManager::instance->PopFromBackStack(this);
}

void UI_WindowBase::OnDestroyed()
{
    // Takes the window out of UI_Manager's list, so that lookups no longer meet it.
    UI_Manager::Instance->RemoveWindow(this);
}
