#pragma once

#include "shell/windows/UI_WindowBase.h"

// The options over a running game: its sound, and the way out.
class Window_InGameOptions : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the in-game panel")
    Q_PROPERTY(bool soundOn MEMBER m_soundOn NOTIFY soundOnChanged)

public:
    Window_InGameOptions();

    void SetSoundOn(bool on);

    void OnBackClicked() override;
    Q_INVOKABLE void SfxOn();
    Q_INVOKABLE void SfxOff();
    Q_INVOKABLE void ResignBtnClicked();
    Q_INVOKABLE void CloseOptionsBtnClicked() { Close(); }

signals:
    void soundOnChanged();

private:
    bool m_soundOn = true;
};
