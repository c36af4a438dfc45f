#include "people/profile/ProfilePages.h"

#include "lobby/game/UI_InGamePanel.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/sound/SoundManager.h"

ProfilePage::ProfilePage(WindowType type, UI_RegisterLoginPanel* panel, QString activationEvent)
    : UI_WindowBase(type, Layer::Pages)
    , m_panel(panel)
    , m_activationEvent(std::move(activationEvent))
{
}

void ProfilePage::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    if (clearInputs)
        clearInputs();
}

void ProfilePage::OnActivated()
{
    UI_WindowBase::OnActivated();
    if (!m_activationEvent.isEmpty())
        GameAnalyticsManager::DesignEvent(m_activationEvent);
}

void Window_ProfileRegPhone::ShowWindow(const WindowArgs& args)
{
    ProfilePage::ShowWindow(args);
    SoundManager::MusicFadeOut();
}

// The music comes back however the page goes: by back, or hidden when a sign-up or login succeeds. A game that has
// begun meanwhile keeps it faded, and brings it back as it ends.
void Window_ProfileRegPhone::OnDeactivated()
{
    ProfilePage::OnDeactivated();
    if (!UI_InGamePanel::Instance || !UI_InGamePanel::Instance->IsGameOpen())
        SoundManager::MusicFadeIn();
}
