#pragma once

#include "shell/windows/UI_WindowBase.h"

// Asks before quitting, under an advert of our own. With no such advert for this store it quits without asking.
// It takes no arguments.
class Window_Quit : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(QString advertPath MEMBER m_advertPath NOTIFY changed)

public:
    Window_Quit()
        : UI_WindowBase(WindowType::QuitConfirmation, Layer::Dialogs)
    {
    }

    void ShowWindow(const WindowArgs& args) override;

    Q_INVOKABLE void OpenAdvert() const;
    Q_INVOKABLE void QuitApp();

signals:
    void changed();

private:
    QString m_advertPath;
    QString m_advertLink;
};
