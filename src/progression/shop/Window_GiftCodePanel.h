#pragma once

#include "messages/hub/Shop.h"
#include "shell/windows/UI_WindowBase.h"

// Redeems a code that the player types. The hub checks it and names the reward, which the wallet takes; every refusal
// reads the same. The typed text stays in the field until the player changes it.
class Window_GiftCodePanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(QString inputField MEMBER inputField NOTIFY inputChanged)

public:
    Window_GiftCodePanel();

    // The OK button: sends the text as typed, unless it is blank.
    Q_INVOKABLE void SubmitGiftCode();
    Q_INVOKABLE void CancelClicked();
    void OnSubmitGiftCode(const nimbo::SubmitGiftCodeRes& res);

    QString inputField;

signals:
    void inputChanged();

private:
    bool isInRequest = false;
};
