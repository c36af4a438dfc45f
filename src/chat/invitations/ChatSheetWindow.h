#pragma once

#include "shell/windows/UI_WindowBase.h"

class ChatUiManager;

// A window of a chat that rises from the bottom edge, while the chat moves up by as much to stay in sight above it,
// and goes down again with it. Its view is made of ChatSheet.
class ChatSheetWindow : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of a chat's game list and stickers")
    Q_PROPERTY(double sheetHeight MEMBER m_height CONSTANT)

public:
    ChatSheetWindow(WindowType type, Layer layer, ChatUiManager* window, double height);

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    ChatUiManager* const chatUiManager;

private:
    const double m_height;
};
