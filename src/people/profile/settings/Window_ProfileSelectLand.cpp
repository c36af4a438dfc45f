/*
 * Finds the settings page through the own profile window and keeps no state of its own.
 */
#include "people/profile/settings/Window_ProfileSelectLand.h"

#include "people/profile/UI_RegisterLoginPanel.h"
#include "people/profile/settings/Window_ProfileSetting.h"

Window_ProfileSelectLand::Window_ProfileSelectLand()
    : UI_WindowBase(WindowType::ProfileSelectLand, Layer::Popups)
{
}

Window_ProfileSetting* Window_ProfileSelectLand::Settings() const
{
    // Null while there is no own profile window.
    return UI_RegisterLoginPanel::instance ? UI_RegisterLoginPanel::instance->settingPanel : nullptr;
}
