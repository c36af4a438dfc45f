// The way to each place that a link or a tapped push message can name. It is the way that a player would take, so that
// back leads through the same windows.

#include "codec/Enum.h"
#include "engine/Log.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"

#include <map>

namespace {

using shell::PeoplePlaces;
using shell::ProfilePlaces;

using Step = std::function<void()>;
using Route = std::vector<Step>;

void GoHome()
{
    BackManager::instance->BackToHome();
}

void PeopleTab()
{
    UI_Manager::Instance->OpenFriendsTab();
}

void OpenPage(const QString& url)
{
    UI_Manager::Instance->OpenWindow(WindowType::PublicWebViewPanel, {url});
}

void OpenFaq()
{
    // The address is read when the step runs and not when the routes are built.
    OpenPage(NetworkManager::Configs->Configs->AssetManager->FAQPath);
    GameAnalyticsManager::DesignEvent("Click:Profile:Settings:FAQ");
}

void OpenTerms()
{
    OpenPage(NetworkManager::Configs->Configs->AssetManager->TermsAndConditionsPath);
}

// Returns a step and opens nothing itself; the tab is kept by value until the route is followed.
Step ShopTab(ShopTabs tab)
{
    return [tab] { UI_Manager::Instance->OnShopTabBtnClicked(tab); };
}

Step Open(WindowType type)
{
    return [type] { UI_Manager::Instance->OpenWindow(type); };
}

// Wraps a method of the port as a step. The port is asked only when the step runs, so building a
// table of routes calls none of its methods.
Step Do(void (PeoplePlaces::*action)())
{
    return [action] { std::invoke(action, shell::peoplePlaces.operator->()); };
}

// The class of the method pointer chooses between the two overloads, so a route names just the
// method and reaches the right port.
Step Do(void (ProfilePlaces::*action)())
{
    return [action] { std::invoke(action, shell::profilePlaces.operator->()); };
}

// These places lie behind the settings, so the route opens the profile window, then the settings,
// and only then acts. ChangeEmail, for instance, runs GoHome, RegisterLogin, SettingClicked and
// ChangeEmailClicked.
Route ThroughSettings(void (ProfilePlaces::*action)())
{
    return {GoHome, Open(WindowType::RegisterLogin), Do(&ProfilePlaces::SettingClicked), Do(action)};
}

// The table is built anew for each call. It holds only steps that have yet to run, so building it
// has no visible effect. The order within a route matters, since later steps act on what the
// earlier ones opened.
std::map<NewsOrMessageItemOnClickPlace, Route> LinkRoutes()
{
    using enum NewsOrMessageItemOnClickPlace;
    // Steps that several routes share; each route gets its own copy.
    const Step groupsTab = Do(&PeoplePlaces::GroupsTabBtnClicked);
    const Step profile = Open(WindowType::RegisterLogin);
    return {
        {Home, {GoHome}},
        {FriendRequests, {Do(&PeoplePlaces::OpenFriendRequestsPanel)}},
        {GroupRequests, {Do(&PeoplePlaces::OpenGroupRequests)}},
        {Support, {GoHome, Open(WindowType::SupportMessagesPanel)}},
        {News, {GoHome, Open(WindowType::NewsPanel)}},
        {Friends, {GoHome, PeopleTab}},
        {Groups, {GoHome, PeopleTab, groupsTab}},
        {InviteFriend, {Do(&PeoplePlaces::InviteClicked)}},
        {AddFriend, {GoHome, PeopleTab, Open(WindowType::AddFriend)}},
        {NewGroup, {GoHome, PeopleTab, groupsTab, Do(&PeoplePlaces::OpenCreateGroupPanel)}},
        {ShopCoins, {GoHome, ShopTab(ShopTabs::COIN)}},
        {ShopTickets, {GoHome, ShopTab(ShopTabs::TICKET)}},
        {ShopVip, {GoHome, ShopTab(ShopTabs::VIP)}},
        {Profile, {GoHome, profile}},
        {ProfileEdit, {GoHome, profile, Do(&ProfilePlaces::EditProfileClicked)}},
        {Settings, {GoHome, profile, Do(&ProfilePlaces::SettingClicked)}},
        {Register, ThroughSettings(&ProfilePlaces::RegisterClicked)},
        {Login, ThroughSettings(&ProfilePlaces::LoginClicked)},
        {BlockedFriends, ThroughSettings(&ProfilePlaces::BlockedFriendsClicked)},
        {ChangeEmail, ThroughSettings(&ProfilePlaces::ChangeEmailClicked)},
        {GiftCode, ThroughSettings(&ProfilePlaces::GiftCodeClicked)},
        {ChangePassword, ThroughSettings(&ProfilePlaces::ChangePassClicked)},
        {Faq, {OpenFaq}},
        {Terms, {OpenTerms}},
    };
}

// The code comes with the push message and is captured by the two chat routes, which take it as
// the chat to open. The other routes ignore it.
std::map<PushNotifOnClickPlace, Route> PushRoutes(int code)
{
    using enum PushNotifOnClickPlace;
    // The support and news routes open over the current screen here, whereas the links to the same
    // windows go home first.
    return {
        {FriendRequests, {Do(&PeoplePlaces::OpenFriendRequestsPanel)}},
        {FriendChat, {GoHome, PeopleTab, [code] { shell::friendChats->OpenChatOfFriends(code); }}},
        {GroupRequests, {Do(&PeoplePlaces::OpenGroupRequests)}},
        {GroupChat, {[code] { shell::peoplePlaces->OpenGroupChat(code); }}},
        {SupportPanel, {Open(WindowType::SupportMessagesPanel)}},
        {NewsPanel, {Open(WindowType::NewsPanel)}},
        {Friends, {GoHome, PeopleTab, Do(&PeoplePlaces::WaitForFriendsListAndGetStatus)}},
    };
}

// A place without a route has no steps.
void Follow(const Route& route)
{
    // The steps run one after another within this call; nothing waits between them, so a step that
    // needs loaded data has to do its own waiting.
    for (const Step& step : route)
        step();
}

} // namespace

void UI_Manager::OpenPlace(NewsOrMessageItemOnClickPlace place)
{
    // Indexing adds an empty route for a place that has none. A link such as "Internal::99"
    // becomes a place without a name and so does nothing. The temporary map lives until Follow has
    // returned.
    Follow(LinkRoutes()[place]);
}

void UI_Manager::HandlePushNotifAction()
{
    Log::Info("[UI_Manager] HandlePushNotifAction");
    // The action is taken out before any step runs, so one tap is followed once, even if a step
    // leads back here or this is called again later.
    const auto action = std::exchange(pushNotifAction, std::nullopt);
    if (!action)
        return;
    Log::Info(QString("[UI_Manager] pushNotifAction.place : %1 code : %2")
                  .arg(wire::EnumName(action->place))
                  .arg(action->code));
    // As with links, a place without an entry yields an empty route.
    Follow(PushRoutes(action->code)[action->place]);
}
