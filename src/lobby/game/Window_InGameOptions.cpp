/*
 * The options window keeps only the sound state it displays and forwards back and sound clicks to
 * UI_InGamePanel.
 */
#include "lobby/game/Window_InGameOptions.h"

#include "lobby/game/UI_InGamePanel.h"
#include "shell/UI_Manager.h"

Window_InGameOptions::Window_InGameOptions()
    : UI_WindowBase(WindowType::InGameOptions, Layer::GameWindows)
{
}

void Window_InGameOptions::SetSoundOn(bool on)
{
    m_soundOn = on;
    emit soundOnChanged();
}

void Window_InGameOptions::OnBackClicked()
{
    UI_InGamePanel::Instance->BackClicked();
}

// Leaves m_soundOn alone: the displayed state changes only through SetSoundOn.
void Window_InGameOptions::SfxOn()
{
    UI_InGamePanel::Instance->SfxOn();
}

void Window_InGameOptions::SfxOff()
{
    UI_InGamePanel::Instance->SfxOff();
}

void Window_InGameOptions::ResignBtnClicked()
{
    // The options close first, so the confirmation doesn't open on top of them.
    Close();
    UI_Manager::Instance->OpenWindow(WindowType::InGameResignConfirm);
}
