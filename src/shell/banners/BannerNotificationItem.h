/*
 * Gives QML one banner's texts, icon and tap action. The texts are fetched at each read, so
 * textsChanged is enough to bring in a new language, while the icon is settled in the constructor
 * and stays constant.
 */
#pragma once

#include "engine/Owner.h"
#include "shell/banners/Banner.h"
#include "shell/banners/StripNotice.h"

namespace Tellmark::Quillon::BannerNotification {

// One banner. No timer ends it: it stays until it is tapped or dismissed.
class BannerNotificationItem : public StripNotice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BannerNotificationManager")
    Q_PROPERTY(QString title READ Title NOTIFY textsChanged)
    Q_PROPERTY(QString content READ Content NOTIFY textsChanged)
    Q_PROPERTY(Sprite icon READ Icon CONSTANT)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY textsChanged)

public:
    BannerNotificationItem(Owner owner, Banner banner);

    QString Title() const { return m_banner.title.Text(); }
    QString Content() const { return m_banner.content.Text(); }
    Sprite Icon() const { return m_icon; }
    // Trimmed so that a text of spaces alone comes out empty, which means no button.
    QString ButtonText() const { return m_banner.buttonText.Text().trimmed(); }
    // Both parts must match: a FriendChat banner with code 7 is not found by GroupChat and 7.
    bool HasTag(BannerNotifPlace place, int code) const { return m_banner.place == place && m_banner.code == code; }

    Q_INVOKABLE void Clicked();

signals:
    void textsChanged();

private:
    // Tested before the tap action runs, since the action belongs to whoever made the banner.
    Owner m_owner;
    Banner m_banner;
    Sprite m_icon;
};

} // namespace Tellmark::Quillon::BannerNotification

using Tellmark::Quillon::BannerNotification::BannerNotificationItem;
