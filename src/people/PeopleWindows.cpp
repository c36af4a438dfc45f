/*
 * Registers one maker for each window type of the people layer. Registering builds nothing; a
 * window comes into being when its maker is run. Most types have a maker of their own, while the
 * own profile and its pages share one. The makers keep a reference to the window manager, so they
 * must not be run after it has gone.
 */
#include "people/PeopleWindows.h"

#include "people/feed/livechat/UI_LiveChat.h"
#include "people/feed/news/NewsPanel.h"
#include "people/feed/social/UI_SocialFeed.h"
#include "people/feed/support/SupportMessagesPanel.h"
#include "people/friends/AddFriendPanel.h"
#include "people/friends/FriendRequestsPanel.h"
#include "people/friends/UI_FriendsPanel.h"
#include "people/groups/create/GroupsCreatePanel.h"
#include "people/groups/invitations/GroupRequestsPanel.h"
#include "people/groups/invitations/GroupsRequestsPanel.h"
#include "people/groups/page/GroupPageWindows.h"
#include "people/profile/ProfilePages.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "people/profile/achievements/Window_ProfileAchievementDetail.h"
#include "people/profile/achievements/Window_ProfileSelectHeadline.h"
#include "people/profile/others/OthersProfilePanel.h"
#include "people/profile/settings/Window_ProfileSelectLand.h"
#include "shell/UI_Manager.h"

void AddPeopleWindows(UI_Manager& ui)
{
    // The own profile window makes its pages with it, so that opening any page makes the whole window.
    const auto profile
        = [&ui] { return UI_RegisterLoginPanel::instance ? nullptr : ui.Create<UI_RegisterLoginPanel>(); };
    // The shared maker returns null once the profile window exists, so whoever runs it must accept
    // null as "already made". Without that check, opening a second page would build a second
    // profile window.
    ui.AddWindowMaker(WindowType::RegisterLogin, profile);

    // From here on, apart from the profile pages, makers do not look for an existing window: each
    // run creates another one.
    ui.AddWindowMaker(WindowType::Friends, [&ui] { return ui.Create<UI_FriendsPanel>(); });
    ui.AddWindowMaker(WindowType::AddFriend, [&ui] { return ui.Create<AddFriendPanel>(); });
    ui.AddWindowMaker(WindowType::FriendRequests, [&ui] { return ui.Create<FriendRequestsPanel>(); });
    // The maker is copied for each page type, and all the copies test the same instance. Whichever
    // page is opened first builds the window, and the makers of the others then return null. A
    // page type added to the list is registered here without further change.
    for (const WindowType page : UI_RegisterLoginPanel::PageTypes)
        ui.AddWindowMaker(page, profile);
    ui.AddWindowMaker(WindowType::ProfileAchievementDetail,
                      [&ui] { return ui.Create<Window_ProfileAchievementDetail>(); });
    ui.AddWindowMaker(WindowType::ProfileSelectHeadline, [&ui] { return ui.Create<Window_ProfileSelectHeadline>(); });
    ui.AddWindowMaker(WindowType::OthersProfile, [&ui] { return ui.Create<OthersProfilePanel>(); });
    ui.AddWindowMaker(WindowType::ProfileSelectLand, [&ui] { return ui.Create<Window_ProfileSelectLand>(); });
    ui.AddWindowMaker(WindowType::SocialFeed, [&ui] { return ui.Create<UI_SocialFeed>(); });
    ui.AddWindowMaker(WindowType::LiveChat, [&ui] { return ui.Create<UI_LiveChat>(); });
    ui.AddWindowMaker(WindowType::NewsPanel, [&ui] { return ui.Create<NewsPanel>(); });
    ui.AddWindowMaker(WindowType::SupportMessagesPanel, [&ui] { return ui.Create<SupportMessagesPanel>(); });
    ui.AddWindowMaker(WindowType::GroupsCreate, [&ui] { return ui.Create<GroupsCreatePanel>(); });
    ui.AddWindowMaker(WindowType::GroupsEdit, [&ui] { return ui.Create<GroupsEditPanel>(); });
    // This type and the next differ by a single letter but lead to different panels, so keep each
    // paired with the panel of the same spelling.
    ui.AddWindowMaker(WindowType::GroupsRequests, [&ui] { return ui.Create<GroupsRequestsPanel>(); });
    ui.AddWindowMaker(WindowType::GroupRequests, [&ui] { return ui.Create<GroupRequestsPanel>(); });
    ui.AddWindowMaker(WindowType::GroupsSelected, [&ui] { return ui.Create<Window_GroupsSelected>(); });
    ui.AddWindowMaker(WindowType::GroupsOptions, [&ui] { return ui.Create<Window_GroupsOptions>(); });
    ui.AddWindowMaker(WindowType::GroupsAddRemove, [&ui] { return ui.Create<Window_GroupsAddRemove>(); });
}
