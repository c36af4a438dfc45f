#pragma once

#include "shell/windows/UI_WindowBase.h"

// Asks whether the player really means to resign.
class Window_InGameResignConfirm : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the in-game panel")

public:
    Window_InGameResignConfirm();

    void OnBackClicked() override;
    Q_INVOKABLE void ConfirmResignClicked();
    Q_INVOKABLE void CancelResignClicked() { Close(); }
};
