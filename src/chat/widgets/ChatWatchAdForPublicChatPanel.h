#pragma once

#include "ui/stage/ViewObject.h"

#include <QPointer>

class ChatPanel;
class RewardedAdvert;

namespace common::nimbo {
struct VideoAdWatchedRes;
}

// The offer, in a public chat that the player may not write in, to watch a rewarded video and write there after it.
// The hub decides for how long; the unlock holds on the panel until the next entry into the group says otherwise.
class ChatWatchAdForPublicChatPanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a chat window")
    Q_PROPERTY(QString descriptionText READ DescriptionText NOTIFY descriptionChanged)

public:
    ChatWatchAdForPublicChatPanel();

    void Init(ChatPanel* currentChatPanel, int hours);
    Q_INVOKABLE void WatchAd();
    void OnVideoAdWatchedInPublicChat(const common::nimbo::VideoAdWatchedRes& res);

    static QString DescriptionText();
    RewardedAdvert& Advert() { return *m_advert; }

signals:
    void descriptionChanged();

private:
    QPointer<ChatPanel> currentChatPanel;
    RewardedAdvert* m_advert;
};
