#pragma once

#include "people/profile/ProfilePages.h"

#include <QVariantList>

enum class Theme;

namespace common::nimbo {
struct ChangeThemeRes;
}

// The settings page of the own profile window. The sound switches and the account entries are the profile window's
// own; this page adds the light or dark look, which is the account's and changes only once the hub agrees, and the
// language, which is the device's.
class Window_ProfileSetting : public ProfilePage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the own profile window")
    Q_PROPERTY(bool lightBtnEnabled READ LightBtnEnabled NOTIFY themeMarksChanged)
    Q_PROPERTY(bool darkBtnEnabled READ DarkBtnEnabled NOTIFY themeMarksChanged)
    Q_PROPERTY(QString langText READ LangText NOTIFY languageMarksChanged)
    Q_PROPERTY(QVariantList languages READ Languages NOTIFY languageMarksChanged)
    Q_PROPERTY(bool sfxMuted READ SfxMuted NOTIFY soundViewChanged)
    Q_PROPERTY(bool musicMuted READ MusicMuted NOTIFY soundViewChanged)
    Q_PROPERTY(bool isVerified MEMBER m_isVerified NOTIFY buttonsChanged)
    Q_PROPERTY(bool changePassShown MEMBER m_changePassShown NOTIFY buttonsChanged)
    Q_PROPERTY(bool policyShown MEMBER m_policyShown NOTIFY buttonsChanged)
    Q_PROPERTY(bool faqShown MEMBER m_faqShown NOTIFY buttonsChanged)
    Q_PROPERTY(bool deleteAccountShown MEMBER m_deleteAccountShown NOTIFY buttonsChanged)

public:
    explicit Window_ProfileSetting(UI_RegisterLoginPanel* panel);

    void ShowWindow(const WindowArgs& args) override;

    Q_INVOKABLE void OpenLangSelet();
    Q_INVOKABLE void OnSelectLight();
    Q_INVOKABLE void OnSelectDark();
    void onChangeThemeLight(const Record<common::nimbo::ChangeThemeRes>& res);
    void onChangeThemeDark(const Record<common::nimbo::ChangeThemeRes>& res);
    Q_INVOKABLE void OnChageLang(int id);

    // Deletion and sign-out are flows of the profile window, which this page's buttons start.
    Q_INVOKABLE void DeleteAccount();
    Q_INVOKABLE void SignOut();

    // Which of the settings buttons the account and the configuration allow, worked out again at each opening.
    void SetButtonsVisibility();
    // The sound switches' looks follow the profile window's state.
    void SoundViewChanged() { emit soundViewChanged(); }

    bool LightBtnEnabled() const;
    bool DarkBtnEnabled() const;
    // The current language's own name.
    static QString LangText();
    QVariantList Languages() const;
    static bool SfxMuted();
    static bool MusicMuted();

signals:
    void themeMarksChanged();
    void languageMarksChanged();
    void soundViewChanged();
    void buttonsChanged();

private:
    void ChangeTheme(Theme theme);
    void OnChangeTheme(Theme theme, const Record<common::nimbo::ChangeThemeRes>& res);
    void SetLanguageMarks(int shownIndex);

    int m_markedLanguage = -1;
    bool m_isVerified = false;
    bool m_changePassShown = false;
    bool m_policyShown = false;
    bool m_faqShown = false;
    bool m_deleteAccountShown = false;
};
