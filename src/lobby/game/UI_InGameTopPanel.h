#pragma once

#include "platform/webview/WebView.h"
#include "shell/windows/UI_WindowBase.h"

#include <QColor>

class GameViewData;

// The game's screen: a top bar in the game's colour, the game, and its chat. UI_InGamePanel opens and closes it.
class UI_InGameTopPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the in-game panel")
    Q_PROPERTY(platform::WebView* webView MEMBER m_webView NOTIFY changed)
    Q_PROPERTY(ViewObject* nativeGame MEMBER m_nativeGame NOTIFY changed)
    Q_PROPERTY(ViewObject* chatPanel MEMBER m_chatPanel NOTIFY changed)
    Q_PROPERTY(QString gameName MEMBER m_gameName NOTIFY changed)
    Q_PROPERTY(QString gamePicture MEMBER m_gamePicture NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(bool inSight MEMBER m_inSight NOTIFY changed)

public:
    UI_InGameTopPanel();

    // Shows this game, or lets go of the last one.
    void Present(const GameViewData* view);
    void Refresh();
    // While the players gather, the window is open and its game loads, but the lobby still shows.
    void SetInSight(bool inSight);
    void SetColor(const QColor& color);

    void OnBackClicked() override;
    Q_INVOKABLE void OptionsBtnClicked();

signals:
    void changed();

private:
    void OnCreated() override;

    const GameViewData* m_game = nullptr;
    platform::WebView* m_webView = nullptr;
    ViewObject* m_nativeGame = nullptr;
    ViewObject* m_chatPanel = nullptr;
    QString m_gameName;
    QString m_gamePicture;
    QColor m_color = Qt::white;
    bool m_loading = false;
    bool m_inSight = false;
};
