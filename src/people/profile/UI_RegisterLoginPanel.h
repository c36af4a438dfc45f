#pragma once

#include "engine/Publication.h"
#include "shell/windows/UI_WindowBase.h"

#include <array>

class ProfilePage;
class Window_ProfileSetting;

// The own profile window, the player's home for everything about the account. Its main page is its own view; each
// other page is a window inside it (ProfilePages.h), which shows only while this window is open. When a flow hides
// every page, this window stays open but draws nothing and lets touches through.
//
// Opened with no arguments for the main page, or with {1} for the phone registration page. Other screens reach a
// page by opening this window and then calling one of the settings entry points.
class UI_RegisterLoginPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(bool mainPageShown READ MainPageShown NOTIFY mainPageShownChanged)

public:
    static inline UI_RegisterLoginPanel* instance = nullptr;

    // The kinds of the pages, each made with this window.
    static constexpr std::array PageTypes{
        WindowType::ProfileSetting,       WindowType::ProfileEdit,
        WindowType::ProfileRegPhone,      WindowType::ProfileRegOtp,
        WindowType::ProfileRegUserPass,   WindowType::ProfileChangePass,
        WindowType::ProfileChangeEmail,   WindowType::ProfileChangeEmailCode,
        WindowType::ProfileLoginPhone,    WindowType::ProfileLoginOtp,
        WindowType::ProfileLoginUserPass, WindowType::ProfileBlockedFriends,
        WindowType::ProfileRegNickname,   WindowType::ProfileLoginForgetPass,
    };

    UI_RegisterLoginPanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    // The settings entry points: buttons of the settings page, which other screens also call once this window is
    // open. FaqClicked and PolicyClicked need no open window.
    Q_INVOKABLE void SettingClicked();
    Q_INVOKABLE void RegisterClicked();
    Q_INVOKABLE void LoginClicked();
    Q_INVOKABLE void BlockedFriendsClicked();
    Q_INVOKABLE void ChangeEmailClicked();
    Q_INVOKABLE void GiftCodeClicked();
    Q_INVOKABLE void ChangePassClicked();
    Q_INVOKABLE static void FaqClicked();
    Q_INVOKABLE static void PolicyClicked();
    Q_INVOKABLE void PrivacyClicked();

    // The settings page's sound switches, in settings/SoundToggles.cpp. Each view call stores the state as the
    // preference that the next start reads, and shows it.
    Q_INVOKABLE void SoundToggleClicked();
    Q_INVOKABLE void musicToggleClicked();
    void SetSfxBtnView();
    void SetMusicBtnView();

    // The main page is this window's own view. A page is shown or hidden as a window, which also puts it on the back
    // stack or takes it off.
    bool MainPageShown() const { return m_mainPageShown; }
    void ShowMainPage(bool shown);
    void ShowPage(WindowType page, bool shown);
    ProfilePage* Page(WindowType page) const;

    Window_ProfileSetting* const settingPanel;

signals:
    void mainPageShownChanged();

protected:
    void OnActivated() override;

private:
    bool m_mainPageShown = false;
    std::array<ProfilePage*, PageTypes.size()> m_pages{};
    Publication<UI_RegisterLoginPanel> m_publication{instance, this};
};
