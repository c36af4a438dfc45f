/*
 * Keeps the address and the callback given to Show until the player chooses to update or to put it
 * off.
 */
#include "app/loading/UpdateDialogBox.h"

#include "platform/UrlOpener.h"

UpdateDialogBox::UpdateDialogBox()
    : ViewObject(Layer::Dialogs)
{
    SetActive(false);
}

void UpdateDialogBox::Show(bool isForce, const QString& url, const Callback<>& later)
{
    m_forced = isForce;
    m_url = url;
    m_later = later;
    emit forcedChanged();
    SetActive(true);
}

void UpdateDialogBox::Update() const
{
    platform::UrlOpener::Instance->Open(m_url);
}

void UpdateDialogBox::PutOff()
{
    // The callback runs while the dialog is still active; hiding comes after it.
    m_later();
    SetActive(false);
}
