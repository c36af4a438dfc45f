#include "people/feed/news/NewsManager.h"

#include "people/feed/news/NewsPanel.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"

using nimbo::News;

void NewsManager::OnCreated()
{
    Request(this, NetworkManager::SendGetNews).Then([this](const nimbo::GetNewsRes& res) { OnGetNews(res); });
}

void NewsManager::OnGetNews(const nimbo::GetNewsRes& res)
{
    for (const Record<News>& item : res.News)
        m_news.Edit().push_back(item);
    const int newest = newsPanel ? newsPanel->SetNews(res.News) : (res.News.empty() ? 0 : res.News.end()[-1]->ID);
    ShowOrHideRedDot(newest);
}

void NewsManager::SetNewsPanel(NewsPanel* panel)
{
    newsPanel = panel;
    panel->SetNews(m_news);
}

void NewsManager::ShowOrHideRedDot(int lastReceivedNewsId)
{
    if (!RedDotManager::instance)
        return;
    RedDotManager::instance->ShowOrHideRedDot(GetLastSeenNewsId() < lastReceivedNewsId, RedDotType::NewsFriendItem);
    RedDotManager::instance->RefreshFriendsAndGroups_FriendsTab();
    RedDotManager::instance->RefreshFriendsInNavigationbar();
}

void NewsManager::HideRedDot()
{
    if (!RedDotManager::instance)
        return;
    RedDotManager::instance->ShowOrHideRedDot(false, RedDotType::NewsFriendItem);
    RedDotManager::instance->RefreshFriendsAndGroups_FriendsTab();
    RedDotManager::instance->RefreshFriendsInNavigationbar();
}

int NewsManager::GetLastSeenNewsId()
{
    return DataPersistanceUtility::LoadDataFromPreferences<int>(lastSeenNewsIdFileName);
}

void NewsManager::SetLastSeenNewsId(int id)
{
    if (id > GetLastSeenNewsId())
        DataPersistanceUtility::SaveDataToPreferences(id, lastSeenNewsIdFileName);
}

QString NewsManager::newsAvatarUrl()
{
    const auto& configs = *NetworkManager::Configs->Configs;
    const QString file = configs.NewsInfos->AvatarFileName;
    return file.isEmpty() ? QString() : configs.AssetManager->AvatarsFolder + "/" + file;
}
