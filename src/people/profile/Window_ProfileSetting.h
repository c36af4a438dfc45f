#pragma once

#include "people/profile/ProfilePages.h"

// The settings page of the own profile window. The sound switches and the account entries are the profile window's
// own; this page adds the theme and the language.
class Window_ProfileSetting : public ProfilePage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the own profile window")

public:
    explicit Window_ProfileSetting(UI_RegisterLoginPanel* panel);
};
