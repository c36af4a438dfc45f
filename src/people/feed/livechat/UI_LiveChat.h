#pragma once

#include "shell/windows/UI_WindowBase.h"

// The live chat in a page of its own, for longer talk than the panel under the games gives room for.
class UI_LiveChat : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(ViewObject* livechatPanel READ LivechatPanel NOTIFY livechatPanelChanged)

public:
    UI_LiveChat();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

signals:
    void livechatPanelChanged();

private:
    // The live chat's panel while this window shows it; none before the chat has made it.
    ViewObject* LivechatPanel() const;
    void SetPanelShown(bool shown);

    bool m_panelShown = false;
};
