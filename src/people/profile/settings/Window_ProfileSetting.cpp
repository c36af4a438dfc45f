/*
 * Lets the player choose look and language, and works out which settings entries to show. A theme
 * goes to the hub first and is applied only when the reply accepts it, while a language is handed
 * straight to LocalizationManager. Theme and sound states are read from their owners at each
 * signal; the language mark and the button flags are copies, set again at each opening.
 */
#include "people/profile/settings/Window_ProfileSetting.h"

#include "engine/Log.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Players.h"
#include "messages/hub/Profile.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/sound/SoundManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

Window_ProfileSetting::Window_ProfileSetting(UI_RegisterLoginPanel* panel)
    : ProfilePage(WindowType::ProfileSetting, panel)
{
    // Joined signal to signal, so that the names are read again when the language changes from
    // elsewhere too. The mark itself moves only in SetLanguageMarks().
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &Window_ProfileSetting::languageMarksChanged);
}

void Window_ProfileSetting::ShowWindow(const WindowArgs& args)
{
    ProfilePage::ShowWindow(args);
    emit themeMarksChanged();
    SetLanguageMarks(LocalizationManager::CurrentLanguageIndex());
    SetButtonsVisibility();
    emit soundViewChanged();
}

// Needs the active user and the configuration to be loaded already.
void Window_ProfileSetting::SetButtonsVisibility()
{
    const nimbo::LongerUserInfo& player = *NetworkManager::ActiveUser;
    const nimbo::GameConfigs& configs = *NetworkManager::Configs->Configs;
    m_isVerified = player.IsVerified;
    // Changing a password takes a verified account with a username; one of only spaces counts as
    // none.
    m_changePassShown = player.IsVerified && !player.Username.trimmed().isEmpty();
    m_policyShown = !configs.AssetManager->TermsAndConditionsPath.isEmpty();
    m_faqShown = !configs.AssetManager->FAQPath.isEmpty();
    m_deleteAccountShown = configs.Profile->EnableDeleteAccount;
    emit buttonsChanged();
}

void Window_ProfileSetting::OpenLangSelet()
{
    UI_Manager::Instance->OpenWindow(WindowType::ProfileSelectLand);
}

void Window_ProfileSetting::OnSelectLight()
{
    ChangeTheme(Theme::Light);
}

void Window_ProfileSetting::OnSelectDark()
{
    ChangeTheme(Theme::Dark);
}

void Window_ProfileSetting::ChangeTheme(Theme theme)
{
    // The same theme again is asked for and applied all the same.
    Request(this, NetworkManager::ChangeTheme, int(theme))
        .WithOverlay()
        .OnNull([this, theme] { theme == Theme::Light ? onChangeThemeLight(nullptr) : onChangeThemeDark(nullptr); })
        .Then([this, theme](const nimbo::ChangeThemeRes& res) {
            theme == Theme::Light ? onChangeThemeLight(res) : onChangeThemeDark(res);
        });
}

void Window_ProfileSetting::onChangeThemeLight(const Record<nimbo::ChangeThemeRes>& res)
{
    OnChangeTheme(Theme::Light, res);
}

void Window_ProfileSetting::onChangeThemeDark(const Record<nimbo::ChangeThemeRes>& res)
{
    OnChangeTheme(Theme::Dark, res);
}

void Window_ProfileSetting::OnChangeTheme(Theme theme, const Record<nimbo::ChangeThemeRes>& res)
{
    if (!res) {
        Log::Info("res is NULL");
        return;
    }
    // A refusal changes nothing and says nothing.
    if (!res->Result)
        return;
    // Every view follows the look at once; one that is not made yet takes it when it is.
    UI_Manager::Instance->SelectTheme(theme);
    // Keeps the session's copy of the player in line with what the hub has just accepted.
    NetworkManager::ActiveUser.Edit().Theme = int(theme);
    // Comes after SelectTheme(), because the marks are read from the selected theme.
    emit themeMarksChanged();
}

// `id` is a position in the list of Languages(), not a language code.
void Window_ProfileSetting::OnChageLang(int id)
{
    LocalizationManager::ChangeLanguage(id);
    SetLanguageMarks(id);
}

void Window_ProfileSetting::SetLanguageMarks(int shownIndex)
{
    m_markedLanguage = shownIndex;
    emit languageMarksChanged();
}

QString Window_ProfileSetting::LangText()
{
    return LocalizationManager::GetLocalizedName();
}

// True means that light is the look in use, so this serves as a mark and not as leave to press the
// button.
bool Window_ProfileSetting::LightBtnEnabled() const
{
    return UI_Manager::Instance->SelectedTheme() == Theme::Light;
}

bool Window_ProfileSetting::DarkBtnEnabled() const
{
    return UI_Manager::Instance->SelectedTheme() == Theme::Dark;
}

QVariantList Window_ProfileSetting::Languages() const
{
    QVariantList languages;
    const auto& all = LocalizationManager::Settings().Languages;
    // The position doubles as the index that OnChageLang() takes. Before the first opening
    // `m_markedLanguage` is -1, which matches no entry.
    for (int i = 0; i < all.size(); ++i)
        languages.append(QVariantMap{{"index", i}, {"name", all[i].LocalizedName}, {"marked", i == m_markedLanguage}});
    return languages;
}

// Without a SoundManager the switch reads as not muted.
bool Window_ProfileSetting::SfxMuted()
{
    return SoundManager::Instance && SoundManager::Instance->sfxAudio.IsMuted();
}

bool Window_ProfileSetting::MusicMuted()
{
    return SoundManager::Instance && SoundManager::Instance->musicAudio.IsMuted();
}

void Window_ProfileSetting::DeleteAccount()
{
    // Called by name, so renaming the panel's method breaks this at run time and not when
    // compiling.
    QMetaObject::invokeMethod(Panel(), "DeleteAccountClicked");
}

void Window_ProfileSetting::SignOut()
{
    QMetaObject::invokeMethod(Panel(), "SignOutClicked");
}
