/*
 * Backs one entry of the game chooser with a single catalogue record, from which the name, the
 * picture and the request's game id are read.
 */
#include "lobby/createroom/GameItemInCreateRoom.h"

#include "messages/hub/PicturePaths.h"
#include "messages/hub/Rooms.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

GameItemInCreateRoom::GameItemInCreateRoom(Record<nimbo::GameConfigs::GameConfig> game)
    : thisGame(std::move(game))
{
    // GameName looks its text up on each read, so announcing the change of language is enough to
    // refresh it.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, &GameItemInCreateRoom::languageChanged);
}

QString GameItemInCreateRoom::GameName() const
{
    return UI_Manager::LocalisedString(thisGame->LocalisedName);
}

QString GameItemInCreateRoom::GameIcon() const
{
    return nimbo::PicturePath(thisGame->NameEn, thisGame->ThumbnailUrl);
}

void GameItemInCreateRoom::OpenConfigsPanel()
{
    Request(this, NetworkManager::GetRoomCreationConfig, thisGame->ID)
        .WithOverlay(true)
        .Then([this](const nimbo::GetRoomCreationConfigRes& res) {
            // UI_CreateRoomConfigs::ShowWindow reads these by position: the game at 0, the hub's
            // answer at 1.
            UI_Manager::Instance->OpenWindow(WindowType::CreateRoomConfigs, {thisGame, res});
        });
}
