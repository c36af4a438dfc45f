/*
 * Ties the page to its window type and owning panel.
 */
#include "people/profile/Window_ProfileSetting.h"

Window_ProfileSetting::Window_ProfileSetting(UI_RegisterLoginPanel* panel)
    : ProfilePage(WindowType::ProfileSetting, panel)
{
}
