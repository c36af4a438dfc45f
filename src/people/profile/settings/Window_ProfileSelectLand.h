#pragma once

#include "shell/windows/UI_WindowBase.h"

class Window_ProfileSetting;
Q_MOC_INCLUDE("people/profile/settings/Window_ProfileSetting.h")

// The language picker over the settings page: the languages that the app ships, each switching to itself through the
// settings page, which marks the one in use.
class Window_ProfileSelectLand : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(Window_ProfileSetting* settings READ Settings CONSTANT)

public:
    Window_ProfileSelectLand();

    // The settings page of the own profile window, which is open whenever this one is.
    Window_ProfileSetting* Settings() const;
};
