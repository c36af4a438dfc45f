/*
 * Settles a banner's icon when it is made, announces its texts again when the language changes,
 * and handles the tap.
 */
#include "shell/banners/BannerNotificationItem.h"

#include "ui/text/LocalizationManager.h"

BannerNotificationItem::BannerNotificationItem(Owner owner, Banner banner)
    : m_owner(owner)
    , m_banner(std::move(banner))
    , m_icon(GameAssetsManager::FindSprite(m_banner.iconName, m_banner.iconColor))
{
    // The replacement keeps the default white tint, whatever iconColor says.
    if (m_icon.IsNull())
        m_icon = {.glyph = "chat_bubble"};
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &BannerNotificationItem::textsChanged);
}

void BannerNotificationItem::Clicked()
{
    if (IsLeaving())
        return;
    Disappear();
    // The banner leaves even when its owner is gone, but then the action is not run.
    if (m_owner && m_banner.onBannerClicked)
        m_banner.onBannerClicked();
}
