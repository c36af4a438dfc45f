/*
 * Gives the news row its name and picture and opens the news window on a tap. The name is not
 * stored: a language change just emits the signal, and the view then reads the name again in the
 * new language.
 */
#include "people/feed/news/NewsFriendItem.h"

#include "people/feed/news/NewsManager.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "transport/session/NetworkManager.h"

NewsFriendItem::NewsFriendItem(QObject* parent)
    : QObject(parent)
{
    if (UI_Manager::Instance)
        UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit nameTextChanged(); });
}

void NewsFriendItem::OpenNewsPanelClicked()
{
    GameAnalyticsManager::DesignEvent("Click:People:News");
    UI_Manager::Instance->OpenWindow(WindowType::NewsPanel);
}

QString NewsFriendItem::NameText()
{
    return UI_Manager::LocalisedString(NetworkManager::Configs->Configs->NewsInfos->LocalisedName);
}

QString NewsFriendItem::Avatar()
{
    return NewsManager::newsAvatarUrl();
}
