#pragma once

#include "engine/Job.h"
#include "messages/hub/Support.h"
#include "shell/windows/UI_WindowBase.h"

class NewsList;

// The news window: the feed of one sender, whose name and picture the configuration gives, with the newest item at the
// bottom. Opening it marks every item as seen.
class NewsPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_MOC_INCLUDE("people/feed/news/NewsList.h")
    Q_PROPERTY(NewsList* news READ News CONSTANT)
    Q_PROPERTY(QString senderName READ SenderName NOTIFY languageChanged)
    Q_PROPERTY(QString avatarPath READ AvatarPath CONSTANT)
    // How far the feed has gone from where it stood to its end, from 0 to 1, since the window last became active.
    Q_PROPERTY(double endScroll MEMBER m_endScroll NOTIFY endScrollChanged)

public:
    NewsPanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    // Appends the items and gives the newest one's ID, or 0 while none has come.
    int SetNews(const Records<nimbo::News>& list);

    NewsList* News() const { return newsParent; }
    const Record<nimbo::News>& LastReceivedNews() const { return lastReceivedNews; }

signals:
    void languageChanged();
    void endScrollStarted();
    void endScrollChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void ScrollToEnd();
    static QString SenderName();
    static QString AvatarPath();

    NewsList* const newsParent;
    Record<nimbo::News> lastReceivedNews;
    double m_endScroll = 1;
    JobHandle m_endScrollTween;
};
