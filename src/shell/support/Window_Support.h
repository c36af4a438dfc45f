#pragma once

#include "shell/windows/UI_WindowBase.h"

// The form for writing to support, which sends the recent log along. It takes its title, and keeps what was typed
// from one opening to the next.
class Window_Support : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString title MEMBER supportTitle NOTIFY changed)
    Q_PROPERTY(QString email MEMBER emailInput NOTIFY changed)
    Q_PROPERTY(QString message MEMBER messageInpt NOTIFY changed)

public:
    Window_Support()
        : UI_WindowBase(WindowType::Support, Layer::Popups)
    {
    }

    void ShowWindow(const WindowArgs& args) override;

    Q_INVOKABLE void SendSupportMessage();

signals:
    void changed();

private:
    void OnAnswer(bool accepted);

    QString supportTitle;
    QString emailInput;
    QString messageInpt;
};
