#include "shell/rate/Window_Rate.h"

#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"

void Window_Rate::SetStarts(int count)
{
    rate = count;
    emit changed();
}

void Window_Rate::OkButton()
{
    platform::Preferences::Instance->SetInt(RatedKey, 1);
    if (rate == StarCount())
        OpenStorePage();
    else
        OfferSupport();
    Close();
}

void Window_Rate::OpenStorePage()
{
    const platform::Settings& settings = *platform::Settings::Instance;
    platform::UrlOpener::Instance->Open(settings.GetString("StoreRatingLink") + settings.GetString("PackageName"));
}

void Window_Rate::OfferSupport()
{
    const auto openForm = [](bool) { UI_Manager::Instance->OpenSupport(LocalText::Key("message_support")); };
    DialogBoxManager::instance->NewDialogBox(
        this, {.content = LocalText::Key("Rate2"), .onRightButtonClick = openForm, .showLeftButton = true});
}
