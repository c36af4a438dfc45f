#pragma once

#include "engine/SceneObject.h"
#include "shell/Ports.h"

// The buttons of the own profile and its settings, as links press them. Each link opens the own profile window
// first, which makes it; before that, a press does nothing.
class ProfileLinks : public SceneObject, public shell::ProfilePlaces {
public:
    void EditProfileClicked() override;
    void SettingClicked() override;
    void RegisterClicked() override;
    void LoginClicked() override;
    void BlockedFriendsClicked() override;
    void ChangeEmailClicked() override;
    void GiftCodeClicked() override;
    void ChangePassClicked() override;
};
