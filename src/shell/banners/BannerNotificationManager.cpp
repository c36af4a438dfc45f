/*
 * Creates notices, slides them in and numbers them by depth. A notice put on the strip passes
 * through Present, and Restack then recounts every notice that is not leaving. It runs again
 * whenever one of them signals leavingChanged, so the numbers close up behind a departing card.
 */
#include "shell/banners/BannerNotificationManager.h"

#include "engine/Log.h"
#include "shell/UI_Manager.h"
#include "shell/banners/BannerNotificationItem.h"
#include "transport/session/NetworkManager.h"

void BannerNotificationManager::NewNotification(Owner owner, Banner banner)
{
    if (NetworkManager::ActiveUser->LangCode == nimbo::NimboLanguages::EN)
        return;
    const QString title = banner.title.Text();
    if (UI_Manager::Instance->IsWindowOpen(WindowType::InGame)) {
        Log::Info("[BannerNotif] game window is opened. " + title);
        return;
    }
    Log::Info("[BannerNotif] game window is not opened. " + title);
    NewNotice<BannerNotificationItem>(owner, std::move(banner));
}

void BannerNotificationManager::DismissBannerNotif(BannerNotifPlace place, int code)
{
    for (BannerNotificationItem* banner : FindAll<BannerNotificationItem>()) {
        if (banner->HasTag(place, code))
            banner->Disappear();
    }
}

void BannerNotificationManager::CloseAllNotifs()
{
    for (StripNotice* notice : FindAll<StripNotice>())
        notice->Disappear();
}

void BannerNotificationManager::Present(StripNotice* notice)
{
    connect(notice, &StripNotice::leavingChanged, this, &BannerNotificationManager::Restack);
    notice->Appear();
    Restack();
}

void BannerNotificationManager::Restack()
{
    int depth = 0;
    // The notice found last gets depth 0. Of three with the middle one leaving, the last gets 0,
    // the first gets 1, and the middle keeps its old number. The list is named in the loop's
    // initialiser so that it outlives the reversed view of it.
    for (const auto notices = FindAll<StripNotice>(); StripNotice * notice : notices | std::views::reverse) {
        if (!notice->IsLeaving())
            notice->SetDepth(depth++);
    }
}
