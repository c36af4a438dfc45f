/*
 * Plays the win popup, waits for ShownFor or an earlier Close, then runs the closing animation,
 * opens the current marathon's panel and destroys itself.
 */
#include "progression/events/marathon/MarathonWinAndLosePanel.h"

#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "progression/events/PanelOutro.h"

MarathonWinAndLosePanel::MarathonWinAndLosePanel()
    : ViewObject(Layer::Celebrations)
{
}

void MarathonWinAndLosePanel::OnCreated()
{
    popup->Play();
    m_stay = StartRoutine(this, Stay());
}

Routine MarathonWinAndLosePanel::Stay()
{
    co_await Wait(ShownFor);
    Close();
}

void MarathonWinAndLosePanel::Close()
{
    // The timer and a tap both end here; the flag lets the closing run once.
    if (std::exchange(m_leaving, true))
        return;
    m_stay.Cancel();
    PlayPanelOutro(
        this,
        [this](double value) {
            m_outro = value;
            emit outroChanged();
        },
        [this] { OutroAnimationFinished(); });
}

void MarathonWinAndLosePanel::OutroAnimationFinished()
{
    if (UI_GamePanel::instance)
        UI_GamePanel::instance->events->OpenCurrentMarathonPanel();
    Destroy();
}
