#pragma once

#include "engine/Owner.h"
#include "shell/assets/GameAssetsManager.h"
#include "ui/text/Texts.h"

#include <functional>

// What a dialog says and does. Texts are ready to show. Name only what differs from a plain notice with an OK button:
//
//     DialogBoxManager::instance->NewDialogBox(this, {.content = Texts::Get("Rate2"), .showLeftButton = true});
struct Dialog {
    // Runs after the dialog has closed, and is told whether the check box was ticked.
    using Action = std::function<void(bool checked)>;

    QString title;
    QString content;
    SpriteName icon = SpriteName::NoIcon;
    ColorName iconColor = ColorName::White;
    Action onRightButtonClick;
    Action onLeftButtonClick;
    QString rightButtonContent = Texts::Get("OK");
    QString leftButtonContent = Texts::Get("Cancel");
    bool showLeftButton = false;
    bool showCheckBox = false;
    QString checkBoxContent;
    bool checkBoxDefaultValue = false;
    bool closesOnBack = true;
};
