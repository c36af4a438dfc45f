/*
 * Connects the feed window to the hub's pushes and its rows to the app's sections. The handler is
 * registered once at creation, while showing the window and going back ask the server to start and
 * stop pushing. Each event becomes a row through Get, and a tapped link goes to SocialFeedManager.
 */
#include "people/feed/social/UI_SocialFeed.h"

#include "messages/hub/SocialFeed.h"
#include "people/feed/livechat/SocialFeedManager.h"
#include "people/feed/social/SocialFeedList.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

UI_SocialFeed::UI_SocialFeed()
    : UI_WindowBase(WindowType::SocialFeed, Layer::Pages)
    , feedsList(new SocialFeedList(this))
{
}

void UI_SocialFeed::OnCreated()
{
    // The hub pushes only to a subscribed connection, which this window is while it shows.
    NetworkManager::OnSocialFeedEventHappened.Subscribe(this, &UI_SocialFeed::Get);
}

void UI_SocialFeed::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    emit scrollToEnd();
    Request(this, NetworkManager::SubscribeForSocialFeed).Then();
}

void UI_SocialFeed::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    Request(this, NetworkManager::UnsubscribeForSocialFeed).Then();
}

void UI_SocialFeed::Get(const nimbo::SocialFeedEventHappened& event)
{
    feedsList->Append(event);
    // A row that comes while the window is hidden is still kept; ShowWindow does the scrolling
    // later.
    if (IsActiveInHierarchy())
        emit scrollToEnd();
}

void UI_SocialFeed::LinkClicked(const QString& link)
{
    if (SocialFeedManager::instance)
        SocialFeedManager::instance->GetActionLink(link);
}
