/*
 * Runs the sheet from which a game is picked, switching between the list of games and the capacity
 * choice. The list is made at the first showing, for the kind of chat that is current then, and
 * later showings use it again.
 */
#include "chat/invitations/ChatGameRequestPanel.h"

#include "chat/connection/ChatLog.h"
#include "chat/invitations/ChatGameItem.h"
#include "chat/invitations/ChatGameSettingsPanel.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Session.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr double SheetHeight = 770;

} // namespace

ChatGameRequestPanel::ChatGameRequestPanel(ChatUiManager* window)
    : ChatSheetWindow(WindowType::ChatGameRequest, Layer::Popups, window, SheetHeight)
    , chatGameSettingsPanel(new ChatGameSettingsPanel(this))
{
}

void ChatGameRequestPanel::ShowWindow(const WindowArgs& args)
{
    // The flag is set even if no game is offered, so an empty list is not gathered again either.
    if (!m_gamesListed)
        SetGames(chatUiManager->currentChatPanel->isGlobal);
    // The sheet may have been left at the capacity choice; each showing begins at the games.
    ShowGamesList(true);
    ChatSheetWindow::ShowWindow(args);
}

void ChatGameRequestPanel::ShowGamesList(bool show)
{
    m_showsGames = show;
    emit stepChanged();
}

// A game is offered when the chat's mode of its first room type is, and it needs a capacity to be played with.
void ChatGameRequestPanel::SetGames(bool isGlobal)
{
    m_gamesListed = true;
    for (const auto& game : NetworkManager::Configs->Configs->Games) {
        if (!game || !game->IsOfferedInChat(isGlobal))
            continue;
        // The settings panel takes a game's first capacity as its default, so a game without one
        // could not go on from here.
        if (game->PossibleCapacities.empty()) {
            ChatLog::Info("[ChatGameRequestPanel] No capacity for " + game->NameEn);
            continue;
        }
        m_games.append(new ChatGameItem(this, game));
    }
    emit gamesChanged();
}
