/*
 * Builds the profile window's pages, chooses which of them show when the window opens, and answers
 * the settings buttons. Pages are held in an array parallel to PageTypes, so Page finds one by
 * position and ShowPage opens or closes it. ShowWindow settles the main page and the inner pages
 * first, then calls ShowCard and GetProfile. OnActivated resets the account pages and does the
 * one-time setup. The button handlers open a window through UI_Manager, and several then fill or
 * clear that page and send an analytics event.
 */
#include "people/profile/UI_RegisterLoginPanel.h"

#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/Configuration.h"
#include "people/account/google/GoogleAuthManager.h"
#include "people/profile/ProfilePages.h"
#include "people/profile/settings/Window_ProfileSetting.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/sound/SoundManager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr int PhonePageArgument = 1;

// The first argument, a number or the text of one.
std::optional<int> FirstNumber(const WindowArgs& args)
{
    // A bad_any_cast here means that the argument exists but is no int, so its text is tried next.
    // {1} and {" 1 "} both give 1. {"abc"} leaves ok false and gives nullopt, as does an argument
    // that is neither an int nor a QString, because the inner catch swallows that failure.
    try {
        if (const auto number = args.Find<int>(0))
            return number;
    } catch (const std::bad_any_cast&) {
        try {
            bool ok = false;
            const int number = args.Get<QString>(0).trimmed().toInt(&ok);
            if (ok)
                return number;
        } catch (const std::bad_any_cast&) {
        }
    }
    return std::nullopt;
}

void Open(WindowType type, const WindowArgs& args = {})
{
    UI_Manager::Instance->OpenWindow(type, args);
}

void OpenWebPage(const QString& url)
{
    UI_Manager::Instance->OpenWindow(WindowType::PublicWebViewPanel, {url});
}

// Precondition: the configs and their AssetManager part are set, as the chain is followed without
// a check. The result refers into the configs and is no copy.
const nimbo::GameConfigs::AssetManagerConfig& AssetManager()
{
    return *NetworkManager::Configs->Configs->AssetManager;
}

} // namespace

UI_RegisterLoginPanel::UI_RegisterLoginPanel()
    : UI_WindowBase(WindowType::RegisterLogin, Layer::Pages)
    , settingPanel(Create<Window_ProfileSetting>(this))
    , registration(new RegistrationForm(this))
    , login(new LoginForm(this))
    , account(new AccountSettingsForm(this))
    , google(new GoogleAuthManager(this))
{
    // The order must match PageTypes entry for entry, since Page uses the position in one as the
    // index into the other: ProfileRegOtp is at index 3 in both. The compiler does not check this,
    // and an entry left out would shift the later pages and leave a null at the end. The settings
    // page was already made in the initialiser list and is reused here, so there is just one.
    m_pages = {settingPanel,
               Create<Window_ProfileEdit>(this),
               Create<Window_ProfileRegPhone>(this),
               Create<Window_ProfileRegOtp>(this),
               Create<Window_ProfileRegUserPass>(this),
               Create<Window_ProfileChangePass>(this),
               Create<Window_ProfileChangeEmail>(this),
               Create<Window_ProfileChangeEmailCode>(this),
               Create<Window_ProfileLoginPhone>(this),
               Create<Window_ProfileLoginOtp>(this),
               Create<Window_ProfileLoginUserPass>(this),
               Create<Window_ProfileBlockedFriends>(this),
               Create<Window_ProfileRegNickname>(this),
               Create<Window_ProfileLoginForgetPass>(this)};
    SetUpAccountPages();
}

ProfilePage* UI_RegisterLoginPanel::Page(WindowType page) const
{
    // A type outside PageTypes, such as GiftCode, gives null, and ShowPage then does nothing.
    const auto found = std::ranges::find(PageTypes, page);
    return found == PageTypes.end() ? nullptr : m_pages[found - PageTypes.begin()];
}

void UI_RegisterLoginPanel::ShowMainPage(bool shown)
{
    if (m_mainPageShown == shown)
        return;
    m_mainPageShown = shown;
    emit mainPageShownChanged();
}

void UI_RegisterLoginPanel::ShowPage(WindowType type, bool shown)
{
    // Looked up for opening too, so that a type that is no page of this window is ignored either
    // way. Opening goes by type through UI_Manager, while closing goes to the page object itself.
    ProfilePage* page = Page(type);
    if (!page)
        return;
    if (shown)
        UI_Manager::Instance->OpenWindow(type);
    else
        page->Close();
}

void UI_RegisterLoginPanel::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);

    // The nickname, login-code, forgotten-password and e-mail-code pages are left as they are.
    const bool phonePage = FirstNumber(args) == PhonePageArgument;
    // An empty optional compares unequal to 1, so no argument, or one that is not a number, leads
    // to the main page. Only 1, as a number or as text, hides it.
    ShowMainPage(!phonePage);
    // ProfileRegPhone is missing from this list because the call after the loop opens or closes it
    // according to phonePage. The other pages are closed before it opens.
    for (const WindowType page :
         {WindowType::ProfileEdit, WindowType::ProfileChangePass, WindowType::ProfileChangeEmail,
          WindowType::ProfileBlockedFriends, WindowType::ProfileSetting, WindowType::ProfileRegOtp,
          WindowType::ProfileRegUserPass, WindowType::ProfileLoginPhone, WindowType::ProfileLoginUserPass})
        ShowPage(page, false);
    ShowPage(WindowType::ProfileRegPhone, phonePage);
    if (phonePage)
        ClearRegistrationInputs();

    ShowCard();
    UI_Manager::Instance->headerPanel->ShowRedDotForNewAchievement(false);
    ReadSignUpMethods();
    // An empty optional means that no list is held, which differs from holding an empty list. A
    // list kept from an earlier opening is dropped here.
    zurAvatars.reset();
    GetProfile();
    SoundManager::PlayProfileSfx();
}

void UI_RegisterLoginPanel::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    // The game panel may not exist when this window is left, hence the check.
    if (UI_GamePanel::instance)
        UI_GamePanel::instance->RefreshPlayerLeagueInfos();
}

void UI_RegisterLoginPanel::OnActivated()
{
    ResetAccountPages();
    ResetAccountSettings();
    UI_WindowBase::OnActivated();
    // Once, so that the stored mute states follow the audio from the start.
    if (std::exchange(m_firstActivation, false)) {
        // The exchange returns the old flag and clears it in one step, which keeps this to one
        // subscription however often the window is activated.
        UI_Manager::Instance->OnLangChanged.Subscribe(this, &UI_RegisterLoginPanel::OnLangChanged);
        SetMusicBtnView();
        SetSfxBtnView();
    }
}

void UI_RegisterLoginPanel::SettingClicked()
{
    // The page sets which of its entries show as it opens.
    Open(WindowType::ProfileSetting);
    GameAnalyticsManager::DesignEvent("Click:Profile:Settings:Root");
}

void UI_RegisterLoginPanel::RegisterClicked()
{
    // Inputs typed earlier are not cleared here, unlike in LoginClicked. ShowWindow clears them
    // when it opens straight on the phone page.
    Open(WindowType::ProfileRegPhone);
    GameAnalyticsManager::DesignEvent("Click:Profile:Settings:Register");
}

void UI_RegisterLoginPanel::LoginClicked()
{
    Open(WindowType::ProfileLoginPhone);
    ClearLoginInputs();
    GameAnalyticsManager::DesignEvent("Click:Profile:Settings:Login");
}

void UI_RegisterLoginPanel::BlockedFriendsClicked()
{
    // The page is opened first and the list is asked for afterwards, again on each click.
    Open(WindowType::ProfileBlockedFriends);
    GetFriendsForBlockedList();
    GameAnalyticsManager::DesignEvent("Click:Profile:Settings:BlockedUsers");
}

void UI_RegisterLoginPanel::ChangeEmailClicked()
{
    Open(WindowType::ProfileChangeEmail);
    ShowCurrentEmail();
    GameAnalyticsManager::DesignEvent("Click:Profile:Settings:Email");
}

void UI_RegisterLoginPanel::GiftCodeClicked()
{
    // GiftCode is not in PageTypes, so this is a window of its own that ShowPage cannot open or
    // close.
    Open(WindowType::GiftCode);
    GameAnalyticsManager::DesignEvent("Click:Profile:Settings:GiftCode");
}

void UI_RegisterLoginPanel::ChangePassClicked()
{
    Open(WindowType::ProfileChangePass);
    GameAnalyticsManager::DesignEvent("Click:Profile:Settings:Password");
}

void UI_RegisterLoginPanel::FaqClicked()
{
    OpenWebPage(AssetManager().FAQPath);
    GameAnalyticsManager::DesignEvent("Click:Profile:Settings:FAQ");
}

void UI_RegisterLoginPanel::PolicyClicked()
{
    OpenWebPage(AssetManager().TermsAndConditionsPath);
}

void UI_RegisterLoginPanel::PrivacyClicked()
{
    // This address sits directly on the configs, not in their AssetManager part like the other
    // two.
    OpenWebPage(NetworkManager::Configs->Configs->BazarPrivacyPolicyURL);
}
