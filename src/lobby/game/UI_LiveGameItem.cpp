/*
 * Holds one running game and the callback that a click on its row hands it to. SetData comes
 * before GameName is of use, since the name is read from GameData.GameConfig.
 */
#include "lobby/game/UI_LiveGameItem.h"

#include "shell/UI_Manager.h"

void UI_LiveGameItem::SetData(OnClick onClick, const RunningGameData& gameData)
{
    cb = std::move(onClick);
    GameData = gameData;
    emit changed();
}

QString UI_LiveGameItem::GameName() const
{
    return UI_Manager::LocalisedString(GameData.GameConfig->LocalisedName);
}

void UI_LiveGameItem::OnLiveGameClick() const
{
    if (cb)
        cb(GameData);
}
