/*
 * Fetches the news once at creation, adds the answer to a stored list and hands the newest ID to
 * the seen mark for the dot, while a window that registers later is first filled from that list.
 */
#include "people/feed/news/NewsManager.h"

#include "people/feed/news/NewsPanel.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

using nimbo::News;

void NewsManager::OnCreated()
{
    Request(this, NetworkManager::SendGetNews).Then([this](const nimbo::GetNewsRes& res) { OnGetNews(res); });
}

void NewsManager::OnGetNews(const nimbo::GetNewsRes& res)
{
    for (const Record<News>& item : res.News)
        m_news.Edit().push_back(item);
    // With a window, only the new items are passed on, since SetNewsPanel gave it the earlier
    // ones. The last element counts as the newest.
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
    newsRedDot.ShowOrHideDot(lastReceivedNewsId);
}

void NewsManager::HideRedDot()
{
    newsRedDot.HideDot();
}

QString NewsManager::newsAvatarUrl()
{
    return SeenMark::AvatarPath(NetworkManager::Configs->Configs->NewsInfos->AvatarFileName);
}
