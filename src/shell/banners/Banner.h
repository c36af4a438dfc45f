#pragma once

#include "shell/assets/GameAssetsManager.h"

#include <functional>

namespace Tellmark::Quillon::BannerNotification {

enum class BannerNotifPlace { FriendRequest = 0, GroupRequest = 1, FriendChat = 2, GroupChat = 3 };

// What a banner says and does. Texts are ready to show.
struct Banner {
    // The tag by which the screen that makes the banner obsolete dismisses it. The code is a chat's channel, or 0.
    BannerNotifPlace place{};
    int code = 0;

    QString title;
    QString content;
    SpriteName iconName = SpriteName::NoIcon;
    ColorName iconColor = ColorName::White;
    QString buttonText; // a blank one shows no button
    std::function<void()> onBannerClicked;
};

} // namespace Tellmark::Quillon::BannerNotification

using Tellmark::Quillon::BannerNotification::Banner;
using Tellmark::Quillon::BannerNotification::BannerNotifPlace;
