#pragma once

#include "shell/windows/UI_WindowBase.h"
#include "ui/text/LocalText.h"

// The form for writing to support, which sends the recent log along. It takes its title as a LocalText, and keeps what
// was typed from one opening to the next.
class Window_Support : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString title READ Title NOTIFY titleChanged)
    Q_PROPERTY(QString email MEMBER emailInput NOTIFY changed)
    Q_PROPERTY(QString message MEMBER messageInpt NOTIFY changed)

public:
    Window_Support();

    void ShowWindow(const WindowArgs& args) override;

    QString Title() const { return supportTitle.Text(); }

    Q_INVOKABLE void SendSupportMessage();

signals:
    void titleChanged();
    void changed();

private:
    void OnAnswer(bool accepted);

    LocalText supportTitle;
    QString emailInput;
    QString messageInpt;
};
