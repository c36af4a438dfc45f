#pragma once

#include "engine/Owner.h"
#include "engine/Publication.h"
#include "shell/banners/Banner.h"
#include "shell/banners/StripNotice.h"

namespace Tellmark::Quillon::BannerNotification {

// The strip at the top of the screen, where banners and other notices lie like a deck with the newest in front.
class BannerNotificationManager : public SceneObject {
    Q_OBJECT

public:
    static inline BannerNotificationManager* instance = nullptr;

    // The banner is dropped for an English-language account, and during a game. Its action is dropped with its owner.
    void NewNotification(Owner owner, Banner banner);
    void DismissBannerNotif(BannerNotifPlace place, int code);
    // Banners and other notices alike.
    void CloseAllNotifs();

    // Makes a notice of any class on the strip, and slides it in.
    template <std::derived_from<StripNotice> T, class... Args>
    T* NewNotice(Args&&... args)
    {
        T* notice = Create<T>(std::forward<Args>(args)...);
        Present(notice);
        return notice;
    }

private:
    void Present(StripNotice* notice);
    void Restack();

    Publication<BannerNotificationManager> m_publication{instance, this};
};

} // namespace Tellmark::Quillon::BannerNotification

using Tellmark::Quillon::BannerNotification::BannerNotificationManager;
