#pragma once

#include "chat/invitations/ChatGameSettingsPanel.h"
#include "chat/invitations/ChatSheetWindow.h"
#include "ui/stage/ViewList.h"

// The games that the player may start from a chat, on a sheet that rises under the chat. A game's tile leads on to
// its capacity, when it has several to choose from, and then to its modes. Each chat window has one, made when it is
// first opened, which lists the games at that first opening and keeps them.
class ChatGameRequestPanel : public ChatSheetWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its chat window")
    Q_PROPERTY(QVariantList games READ Games NOTIFY gamesChanged)
    // The list, or else the capacity choice.
    Q_PROPERTY(bool showsGames MEMBER m_showsGames NOTIFY stepChanged)
    Q_PROPERTY(ChatGameSettingsPanel* settings MEMBER chatGameSettingsPanel CONSTANT)

public:
    explicit ChatGameRequestPanel(ChatUiManager* window);

    void ShowWindow(const WindowArgs& args) override;

    // The games list, or the capacity panel in its place.
    void ShowGamesList(bool show);

    ChatGameSettingsPanel* const chatGameSettingsPanel;

signals:
    void gamesChanged();
    void stepChanged();

private:
    void SetGames(bool isGlobal);
    QVariantList Games() const { return ViewList(m_games); }

    QList<QObject*> m_games; // of ChatGameItem, in the catalogue's order
    bool m_gamesListed = false;
    bool m_showsGames = true;
};
