#pragma once

#include "shell/windows/UI_WindowBase.h"

namespace common::nimbo {
struct PopUp;
}

// The announcement that the hub sent with the session. It takes no arguments.
class Window_Popup : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString content READ Content NOTIFY changed)
    Q_PROPERTY(QString imagePath READ ImagePath NOTIFY changed)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)

public:
    Window_Popup();

    // Whether there is an announcement that this device has yet to show as often as it asks.
    static bool IsDue();

    void ShowWindow(const WindowArgs& args) override;

    // A blank text is given as an empty one.
    QString Title() const;
    QString Content() const;
    QString ImagePath() const;
    // A blank caption would leave the one button empty, so it is OK.
    QString ButtonText() const;

    Q_INVOKABLE void ActionClicked();

signals:
    void changed();

private:
    Record<common::nimbo::PopUp> popUp;
};
