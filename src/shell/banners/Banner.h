#pragma once

#include "shell/assets/GameAssetsManager.h"
#include "ui/text/LocalText.h"

#include <functional>

namespace Tellmark::Quillon::BannerNotification {

enum class BannerNotifPlace { FriendRequest = 0, GroupRequest = 1, FriendChat = 2, GroupChat = 3 };

// What a banner says and does. No timer ends a banner, so its texts are written out as it shows, in the language of
// the moment.
struct Banner {
    // The tag by which the screen that makes the banner obsolete dismisses it. The code is a chat's channel, or 0.
    BannerNotifPlace place{};
    int code = 0;

    LocalText title;
    LocalText content;
    SpriteName iconName = SpriteName::NoIcon;
    ColorName iconColor = ColorName::White;
    LocalText buttonText; // a blank one shows no button
    std::function<void()> onBannerClicked;
};

} // namespace Tellmark::Quillon::BannerNotification

using Tellmark::Quillon::BannerNotification::Banner;
using Tellmark::Quillon::BannerNotification::BannerNotifPlace;
