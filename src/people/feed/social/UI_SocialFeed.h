#pragma once

#include "shell/windows/UI_WindowBase.h"

class SocialFeedList;

namespace common::nimbo {
struct SocialFeedEventHappened;
}

// The social feed: what happens in the hub, a line for each event that the server pushes while the window is
// subscribed. Words may be coloured and may lead to a section of the app. Rows stay between showings, the newest at
// the foot, up to SocialFeedList::MaxRows.
class UI_SocialFeed : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(SocialFeedList* feedsList MEMBER feedsList CONSTANT)

public:
    UI_SocialFeed();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    void Get(const common::nimbo::SocialFeedEventHappened& event);
    // A tap on a link of a row: the section link under the finger.
    Q_INVOKABLE void LinkClicked(const QString& link);

    SocialFeedList* const feedsList;

signals:
    // The list should show its newest row once this frame has laid it out.
    void scrollToEnd();

protected:
    void OnCreated() override;
};
