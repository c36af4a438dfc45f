#pragma once

#include "shell/notices/SlidingNotice.h"

// A card on the strip at the top of the screen: a banner, or a notice of a layer above. Its view is a StripCard.
class StripNotice : public SlidingNotice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by BannerNotificationManager")
    Q_PROPERTY(int depth MEMBER m_depth NOTIFY depthChanged)

public:
    // How many cards lie in front of this one.
    void SetDepth(int depth)
    {
        if (std::exchange(m_depth, depth) != depth)
            emit depthChanged();
    }

signals:
    void depthChanged();

private:
    int m_depth = 0;
};
