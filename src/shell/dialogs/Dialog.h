#pragma once

#include "engine/Owner.h"
#include "shell/assets/GameAssetsManager.h"
#include "ui/text/LocalText.h"

#include <functional>

// What a dialog says and does. Its texts are written out as it shows, so that they follow a language switch. Name only
// what differs from a plain notice with an OK button:
//
//     DialogBoxManager::instance->NewDialogBox(this, {.content = LocalText::Key("Rate2"), .showLeftButton = true});
struct Dialog {
    // Runs after the dialog has closed, and is told whether the check box was ticked.
    using Action = std::function<void(bool checked)>;

    LocalText title;
    LocalText content;
    SpriteName icon = SpriteName::NoIcon;
    ColorName iconColor = ColorName::White;
    Action onRightButtonClick;
    Action onLeftButtonClick;
    LocalText rightButtonContent = LocalText::Key("OK");
    LocalText leftButtonContent = LocalText::Key("Cancel");
    bool showLeftButton = false;
    bool showCheckBox = false;
    LocalText checkBoxContent;
    bool checkBoxDefaultValue = false;
    bool closesOnBack = true;
};
