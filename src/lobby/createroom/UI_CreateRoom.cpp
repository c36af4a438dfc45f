/*
 * Fills the chooser from the hub's catalogue when the window is activated, one item for each game.
 */
#include "lobby/createroom/UI_CreateRoom.h"

#include "lobby/createroom/GameItemInCreateRoom.h"
#include "transport/session/NetworkManager.h"

UI_CreateRoom::UI_CreateRoom()
    : UI_WindowBase(WindowType::CreateRoom, Layer::Pages)
{
}

void UI_CreateRoom::OnActivated()
{
    UI_WindowBase::OnActivated();
    // Later activations keep the items. An empty catalogue leaves the list empty, so the next
    // activation tries again.
    if (!m_games.isEmpty())
        return;
    for (const auto& game : NetworkManager::Configs->Configs->Games)
        m_games.append(Create<GameItemInCreateRoom>(game));
}
