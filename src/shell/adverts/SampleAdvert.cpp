/*
 * Follows the sample network's state, becoming active while an advert is showing, and takes over
 * the window's key presses for that time.
 */
#include "shell/adverts/SampleAdvert.h"

#include "ui/stage/Stage.h"

#include <QKeyEvent>

SampleAdvert::SampleAdvert(platform::SampleAdNetwork& network)
    : ViewObject(Layer::Advert)
    , m_network(network)
{
    connect(&network, &platform::SampleAdNetwork::Changed, this, &SampleAdvert::Refresh);
    // Picks up an advert that was already showing before the connection was made.
    Refresh();
}

void SampleAdvert::OnActivated()
{
    if (Stage::Instance)
        Stage::Instance->Window().installEventFilter(this);
}

void SampleAdvert::OnDeactivated()
{
    if (Stage::Instance)
        Stage::Instance->Window().removeEventFilter(this);
}

// No key reaches the app beneath, whose windows the back key would otherwise close.
bool SampleAdvert::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    if (Stage::IsBackKey(static_cast<const QKeyEvent&>(*event)))
        Close();
    return true;
}

void SampleAdvert::Refresh()
{
    // Announced before activation, so bindings have the new values when the advert appears.
    emit changed();
    SetActive(m_network.IsShowing());
}
