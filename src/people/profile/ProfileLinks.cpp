/*
 * Passes button presses from links on to the own profile window, and drops them while that window
 * is missing or not open.
 */
#include "people/profile/ProfileLinks.h"

#include "people/profile/UI_RegisterLoginPanel.h"

namespace {

// Takes the button as a member pointer, so the check for an open window stands in one place for
// all the links.
template <class... Args>
void Press(void (UI_RegisterLoginPanel::*button)(Args...), Args... args)
{
    if (UI_RegisterLoginPanel* profile = UI_RegisterLoginPanel::instance; profile && profile->IsOpen)
        (profile->*button)(args...);
}

} // namespace

void ProfileLinks::EditProfileClicked()
{
    // A member pointer carries no default arguments, so the value has to be given here.
    Press(&UI_RegisterLoginPanel::EditProfileClicked, false);
}

void ProfileLinks::SettingClicked()
{
    Press(&UI_RegisterLoginPanel::SettingClicked);
}

void ProfileLinks::RegisterClicked()
{
    Press(&UI_RegisterLoginPanel::RegisterClicked);
}

void ProfileLinks::LoginClicked()
{
    Press(&UI_RegisterLoginPanel::LoginClicked);
}

void ProfileLinks::BlockedFriendsClicked()
{
    Press(&UI_RegisterLoginPanel::BlockedFriendsClicked);
}

void ProfileLinks::ChangeEmailClicked()
{
    Press(&UI_RegisterLoginPanel::ChangeEmailClicked);
}

void ProfileLinks::GiftCodeClicked()
{
    Press(&UI_RegisterLoginPanel::GiftCodeClicked);
}

void ProfileLinks::ChangePassClicked()
{
    Press(&UI_RegisterLoginPanel::ChangePassClicked);
}
