/*
 * Feeds the news window from the manager and keeps the last item received, so that activation can
 * record its ID as seen. On creation the panel registers with the manager, which at once calls
 * back into SetNews with the stored items. Each activation clears the dot and runs the scroll
 * share from 0 to 1.
 */
#include "people/feed/news/NewsPanel.h"

#include "engine/Tween.h"

#include "people/feed/news/NewsList.h"
#include "people/feed/news/NewsManager.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr Seconds EndScrollDuration = 0.4s;

} // namespace

NewsPanel::NewsPanel()
    : UI_WindowBase(WindowType::NewsPanel, Layer::Pages)
    , newsParent(new NewsList(this))
{
}

void NewsPanel::OnCreated()
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] {
        newsParent->OnLangChanged();
        emit languageChanged();
    });
    if (NewsManager::instance)
        NewsManager::instance->SetNewsPanel(this);
}

void NewsPanel::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    UI_Manager::Instance->headerPanel->EnableOrDisableHeaderImage(true);
}

void NewsPanel::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    UI_Manager::Instance->headerPanel->EnableOrDisableHeaderImage(false);
}

void NewsPanel::OnActivated()
{
    UI_WindowBase::OnActivated();
    if (NewsManager::instance) {
        // No ID is stored while no item has come, but the dot is hidden either way.
        if (lastReceivedNews)
            NewsManager::instance->SetLastSeenNewsId(lastReceivedNews->ID);
        NewsManager::instance->HideRedDot();
    }
    ScrollToEnd();
}

void NewsPanel::ScrollToEnd()
{
    const auto moveTo = [this](double share) {
        m_endScroll = share;
        emit endScrollChanged();
    };
    // An earlier run still in progress would go on writing its own share, so it is stopped before
    // the reset. The share is already 0 when endScrollStarted goes out.
    m_endScrollTween.Cancel();
    m_endScroll = 0;
    emit endScrollStarted();
    m_endScrollTween = StartTween(this, {.from = 0, .to = 1, .duration = EndScrollDuration, .onUpdate = moveTo});
}

int NewsPanel::SetNews(const Records<nimbo::News>& list)
{
    newsParent->Append(list);
    if (!list.empty())
        lastReceivedNews = list.end()[-1];
    // An empty list leaves the last item in place: after an item with ID 12 it still gives 12, not
    // 0.
    return lastReceivedNews ? lastReceivedNews->ID : 0;
}

QString NewsPanel::SenderName()
{
    return UI_Manager::LocalisedString(NetworkManager::Configs->Configs->NewsInfos->LocalisedName);
}

QString NewsPanel::AvatarPath()
{
    return NewsManager::newsAvatarUrl();
}
