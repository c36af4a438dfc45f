#pragma once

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
    Q_PROPERTY(int scrollToEnd MEMBER m_scrollToEnd NOTIFY scrollToEndChanged)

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
    void scrollToEndChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    static QString SenderName();
    static QString AvatarPath();

    NewsList* const newsParent;
    Record<nimbo::News> lastReceivedNews;
    int m_scrollToEnd = 0;
};
