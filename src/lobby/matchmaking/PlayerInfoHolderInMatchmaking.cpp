/*
 * Changes who sits in a seat and tells the view, which is also told when the language changes
 * because the headline is localised.
 */
#include "lobby/matchmaking/PlayerInfoHolderInMatchmaking.h"

#include "shell/UI_Manager.h"

PlayerInfoHolderInMatchmaking::PlayerInfoHolderInMatchmaking(QObject* parent)
    : QObject(parent)
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit changed(); });
}

void PlayerInfoHolderInMatchmaking::SetInfo(const Record<nimbo::ShortUserInfo>& newPlayer)
{
    userInfo = newPlayer;
    emit changed();
}

QString PlayerInfoHolderInMatchmaking::Headline() const
{
    return UI_Manager::LocalisedString(userInfo->LocalisedHeadlineAchievementTitle);
}
