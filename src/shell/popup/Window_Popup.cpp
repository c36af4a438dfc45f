/*
 * Shows the session's pending pop-up and counts its showings in the preferences. IsDue reads that
 * count and ShowWindow raises it; the text getters and ActionClicked use the pop-up that
 * ShowWindow took, so they need it to have run.
 */
#include "shell/popup/Window_Popup.h"

#include "platform/Preferences.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

using platform::Preferences;

namespace {

QString SeenKey(const nimbo::PopUp& popUp)
{
    // Counted by Id, so a pop-up with a new Id starts its own count.
    return "SeenPopup" + QString::number(popUp.Id);
}

} // namespace

Window_Popup::Window_Popup()
    : UI_WindowBase(WindowType::Popup, Layer::Popups)
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this, &Window_Popup::changed);
}

bool Window_Popup::IsDue()
{
    const auto pending = NetworkManager::Instance->popUp;
    // With a ShowCount of 3, stored counts of 0, 1 and 2 still let it show.
    return pending && NetworkManager::ActiveUser->TuturialGameEnded
           && Preferences::Instance->GetInt(SeenKey(*pending)) < pending->ShowCount;
}

void Window_Popup::ShowWindow(const WindowArgs& args)
{
    popUp = NetworkManager::Instance->popUp;
    // The pending pop-up must exist here, as IsDue checks.
    const QString seenKey = SeenKey(*popUp);
    Preferences::Instance->SetInt(seenKey, Preferences::Instance->GetInt(seenKey) + 1);
    // Sent before the window is shown, so that its texts are already those of the new pop-up.
    emit changed();
    UI_WindowBase::ShowWindow(args);
}

QString Window_Popup::Title() const
{
    return popUp->Title.trimmed();
}

QString Window_Popup::Content() const
{
    return popUp->Content.trimmed();
}

QString Window_Popup::ImagePath() const
{
    return popUp->ImageURL.trimmed();
}

QString Window_Popup::ButtonText() const
{
    const QString caption = popUp->ButtonText.trimmed();
    return caption.isEmpty() ? Texts::Get("OK") : caption;
}

void Window_Popup::ActionClicked()
{
    UI_Manager::Instance->OpenLink(popUp->ButtonLink);
    Close();
}
