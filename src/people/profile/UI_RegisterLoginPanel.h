#pragma once

#include "engine/Job.h"
#include "engine/Publication.h"
#include "engine/Routine.h"
#include "messages/hub/Account.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Session.h"
#include "messages/hub/ZurEvent.h"
#include "people/account/login/LoginForm.h"
#include "people/account/registration/RegistrationForm.h"
#include "people/account/settings/AccountSettingsForm.h"
#include "people/profile/ProfileGames.h"
#include "people/profile/achievements/AchievementCells.h"
#include "shell/windows/UI_WindowBase.h"

#include <QImage>
#include <array>

class AchItemInProfile;
class GoogleAuthManager;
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
    Q_PROPERTY(RegistrationForm* registration MEMBER registration CONSTANT)
    Q_PROPERTY(LoginForm* login MEMBER login CONSTANT)
    // The main page's card
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY cardChanged)
    Q_PROPERTY(int avatarId MEMBER m_avatarId NOTIFY cardChanged)
    Q_PROPERTY(QString photoUrl MEMBER m_photoUrl NOTIFY cardChanged)
    Q_PROPERTY(QString headline READ Headline NOTIFY cardChanged)
    Q_PROPERTY(bool headlineIsEarned READ HeadlineIsEarned NOTIFY cardChanged)
    Q_PROPERTY(bool vipActive MEMBER m_vipActive NOTIFY cardChanged)
    Q_PROPERTY(double vipFill MEMBER m_vipFill NOTIFY cardChanged)
    Q_PROPERTY(QString vipTimeText MEMBER m_vipTimeText NOTIFY cardChanged)
    Q_PROPERTY(int level MEMBER m_level NOTIFY cardChanged)
    Q_PROPERTY(int claimedXp MEMBER m_claimedXp NOTIFY cardChanged)
    Q_PROPERTY(int maxXp MEMBER m_maxXp NOTIFY cardChanged)
    Q_PROPERTY(double xpFill MEMBER m_xpFill NOTIFY cardChanged)
    Q_PROPERTY(AchievementCells* achievements MEMBER m_achievements CONSTANT)
    Q_PROPERTY(ProfileGames* games MEMBER m_games CONSTANT)
    Q_PROPERTY(int gameCount READ GameCount NOTIFY gamesChanged)
    Q_PROPERTY(QVariantList statistics MEMBER m_statistics NOTIFY statisticsChanged)
    // What the settings and the sign-up pages offer
    Q_PROPERTY(bool registerWithUserStatus MEMBER registerWithUserStatus NOTIFY offersChanged)
    Q_PROPERTY(bool registerWithGoogleStatus MEMBER registerWithGoogleStatus NOTIFY offersChanged)
    // The edit page
    Q_PROPERTY(bool isAvatarPage MEMBER isAvatarPage NOTIFY editChanged)
    Q_PROPERTY(int previewAvatarId MEMBER m_previewAvatarId NOTIFY editChanged)
    Q_PROPERTY(QString previewUrl MEMBER m_previewUrl NOTIFY editChanged)
    // The gallery's picture as it will go up, while it is the choice.
    Q_PROPERTY(QString galleryPreview READ GalleryPreview NOTIFY editChanged)
    Q_PROPERTY(QString newNicknameInput MEMBER newNicknameInput NOTIFY editChanged)
    Q_PROPERTY(bool nicknamePriceKnown READ NicknamePriceKnown NOTIFY editChanged)
    Q_PROPERTY(int nicknamePrice READ NicknamePrice NOTIFY editChanged)
    Q_PROPERTY(QVariantList avatarRows MEMBER m_avatarRows NOTIFY editChanged)
    Q_PROPERTY(bool galleryShown MEMBER m_galleryShown NOTIFY editChanged)
    Q_PROPERTY(AccountSettingsForm* account MEMBER account CONSTANT)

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

    // Registration, in account/registration/Registration.cpp.
    RegistrationForm* const registration;
    Q_INVOKABLE void SubmitPhoneBtnClicked();
    Q_INVOKABLE void GotoUserPassPageBtnClicked();
    Q_INVOKABLE void ResendOtpBtnClicked();
    Q_INVOKABLE void BackFromOtpBtnClicked();
    Q_INVOKABLE void SubmitOtpBtnClicked();
    Q_INVOKABLE void SubmitUserPassBtnClicked();
    Q_INVOKABLE void BackFromUserPassBtnClicked();
    Q_INVOKABLE void SubmitNicknameAndInvitecodeClicked();
    Q_INVOKABLE void BackFromNicknameClicked();
    void OpenOtpPage();
    // The full text of a message that arrived while a code page waits. Neither it nor its code reach the log.
    void OnSmsReceive(const QString& message);
    void ShowRegisterRewardDialog(int registerCoinReward, int invitationCoinReward, bool usedInviteCode,
                                  bool isRegistrationReward);
    // Tells the other windows that the account is now registered.
    void RefreshOtherWindowsRegisterStates();

    // Login and password recovery, in account/login/Login.cpp.
    LoginForm* const login;
    Q_INVOKABLE void LoginSubmitPhoneBtnClicked();
    Q_INVOKABLE void LoginGotoUserPassPageBtnClicked();
    Q_INVOKABLE void LoginResendOtpBtnClicked();
    Q_INVOKABLE void LoginSubmitOtpBtnClicked();
    Q_INVOKABLE void LoginSubmitUserPassBtnClicked();
    Q_INVOKABLE void LoginForgetBtnClicked();
    Q_INVOKABLE void RequestForgetPassEmailClicked();
    void OpenLoginOtpPage();
    // The device now belongs to another account: back does nothing more, and the only way on is a restart.
    void RestartAfterLogin();
    // The main page
    void GetProfile();
    void OnGetProfile(const Record<common::nimbo::GetProfileRes>& res);
    void RefreshAchList();
    void RefreshGamesStats(const Record<common::nimbo::GetProfileRes>& res);
    void OnLangChanged();
    // The headline under the name, on the main and the edit page.
    void SetHeadline(const Record<common::nimbo::LocaliseString>& title);
    static QString VipTimeText(int seconds);

    QString Headline() const;
    bool HeadlineIsEarned() const;
    const std::vector<AchItemInProfile*>& AchievementRows() const { return m_achievements->Rows(); }
    int GameCount() const { return m_games->Count(); }

    Q_INVOKABLE void VipIsNotActiveClicked();
    Q_INVOKABLE void EditProfileClicked(bool isAvatar);
    Q_INVOKABLE void OpenZurAvatars();

    // The edit page
    Q_INVOKABLE void SelectAvatarRow(int index);
    void SelectAvatar(int id, bool hasVipLimit);
    Q_INVOKABLE void SubmitAvatarClicked();
    Q_INVOKABLE void SubmitChangesClicked();
    Q_INVOKABLE void avatarInEditBtnClicked();
    Q_INVOKABLE void selectHeadlineClicked();
    Q_INVOKABLE void selectFromGalleryClicked();
    // A photo from the gallery becomes the choice, which save uploads.
    void UseGalleryPhoto(const QByteArray& photo);
    static QImage Crop(const QImage& picture);
    static QImage Resize(const QImage& picture, int targetX, int targetY);
    // A picture as it goes up: the centred square, PhotoSide pixels a side, as JPEG; empty for a null picture. Any
    // thread may make one.
    static QByteArray Photo(const QImage& picture);

    static constexpr int PhotoSide = 512;

    Record<common::nimbo::GetProfileRes> getProfileRes;
    std::optional<Records<common::nimbo::ZurAvatar>> zurAvatars;
    Record<common::nimbo::CostInfo> changeNicknameCost;
    bool registerWithUserStatus = true;
    bool registerWithGoogleStatus = false;
    int remainProfileEditCount = 0;
    bool canUploadProfilePhoto = false;
    QString uploadProfilePhotoError;

    bool isAvatarPage = false;
    int selectedAvatarId = 0;
    bool isZurAvatar = false;
    QString uniAvatarFilename;
    bool selectedFromGallery = false;
    QByteArray imgBytes;
    QString newNickname;
    QString newNicknameInput;

    // Password, e-mail address, blocked players, deletion and sign-out, in account/settings/AccountSettings.cpp.
    AccountSettingsForm* const account;
    Q_INVOKABLE void submitNewPassClicked();
    Q_INVOKABLE void backFromChangePassPanelClicked();
    Q_INVOKABLE void SubmitEmailClicked();
    Q_INVOKABLE void backFromChangeEmailPanelClicked();
    Q_INVOKABLE void SubmitEmailTokenClicked();
    Q_INVOKABLE void backFromEmailTokenPanelClicked();
    Q_INVOKABLE void BackFromBlockedFriendsClicked();
    Q_INVOKABLE void UnBlockFriend(BlockedFriendItem* item);
    Q_INVOKABLE void DeleteAccountClicked();
    Q_INVOKABLE void SignOutClicked();
    void GetFriendsForBlockedList();
    void DeleteAccount(bool isCheckboxChecked);

    // Google sign-in, in account/google/GoogleLogin.cpp. The callbacks run on the main thread.
    GoogleAuthManager* const google;
    Q_INVOKABLE void LoginWithGoogle();
    void OnSignInSucceeded(const QString& displayName, const QString& email, const QString& idToken);
    void OnSignInFailed(int errorCode);

signals:
    void mainPageShownChanged();
    void cardChanged();
    // The strip was filled again, whether or not its rows changed: it goes back to its reading start.
    void achievementsRefreshed();
    // The games were set again from a reply; the count in `gameCount` may have changed.
    void gamesChanged();
    void statisticsChanged();
    void offersChanged();
    void editChanged();

protected:
    void OnActivated() override;
    void OnDeactivated() override; // Registration.cpp
    void OnCreated() override;

private:
    QVariantList MakeStatistics() const;
    // Tells the view of the statistics only when they read otherwise.
    void ShowStatistics();
    // Registration.cpp
    void SetUpAccountPages();
    void ResetAccountPages();
    void ClearRegistrationInputs();
    void ListenForCode(const QString& phone);
    void SubmitPhoneResult(const nimbo::RegisterPhoneNumberRes& res);
    void SubmitOtpResult(const nimbo::RegisterAccountRes& res);
    void SubmitUserPassResult(const nimbo::RegisterAccountRes& res);
    void OnSubmitNicknameAndInvitecode(const nimbo::ChangeNicknameRes& res);
    void OnClaimRegistrationReward(const nimbo::ClaimRegistrationRewardRes& res);
    void OnClaimInvitationReward();
    Routine ResendOtpTimer();
    Routine DoAutoFill();

    // Login.cpp
    void ClearLoginInputs();
    void LoginSubmitPhoneResult(const nimbo::GetTokenByPhoneRes& res);
    void OnLoginSubmitOtp(const nimbo::NimboLoginRes& res);
    void OnLoginSubmitUserPass(const nimbo::NimboLoginRes& res);
    void OnLoggedIn(const nimbo::NimboLoginRes& res, std::initializer_list<WindowType> pagesToHide);
    void OnForgetPassword(const nimbo::ForgetPasswordRes& res);
    Routine LoginResendOtpTimer();

    // AccountSettings.cpp
    void ResetAccountSettings();
    void ShowCurrentEmail();
    void OnChangePass();
    void OnChangeEmail(const nimbo::ChangeEmailRes& res);
    void OnSubmitEmailCode(const nimbo::SubmitChangeEmailRes& res);
    void OnGetFriendsForBlockedList(const nimbo::GetFriendsRes& res);
    void OnUnBlockFriend(BlockedFriendItem* row, int friendId);
    void OnDeleteAccount();
    void OnSignOut();

    // GoogleLogin.cpp
    void ReleaseGoogleOverlay();
    Routine GoogleSignInSucceededIE(QString givenName, QString email);
    Routine GoogleSignInFailedIE(int errorCode);
    void OnGoogleSignInSucceeded(const nimbo::GoogleSignInRes& res);
    JobHandle m_googleSignIn;
    bool m_googleOverlay = false;

    QString insertedPhoneNumberForRegister;
    QString insertedUserNameForRegister;
    QString insertedPasswordForRegister;
    bool isOtpForReg = false;
    bool isOpForLogin = false;
    QString Otp;
    int resendOtpTime = 0;
    bool timerIsRunning = false;
    int loginResendOtpTime = 0;
    bool loginTimerIsRunning = false;
    JobHandle m_autoFill;
    bool m_listensForTexts = false;
    void ShowCard();
    void ShowVip();
    void ShowLevel(const common::nimbo::XpLevelInfo& level);
    void ReadSignUpMethods();
    void ShowPicture(int avatarId, const QString& photoUrl);
    void FillAvatarRows();
    QString GalleryPreview() const;
    bool NicknamePriceKnown() const { return bool(changeNicknameCost); }
    int NicknamePrice() const { return changeNicknameCost->Coin; }
    void OnChangeAvatar(const common::nimbo::ChangeAvatarRes& res);
    void OnSelectZurAvatar(const common::nimbo::ZurChangeProfilePictureRes& res);
    void OnChangeProfilePicture(const common::nimbo::ChangeProfilePictureRes& res);
    void OnChangeNickname(const common::nimbo::ChangeNicknameRes& res);
    Routine WaitForZurAvatars();

    bool m_mainPageShown = false;
    bool m_firstActivation = true;
    QString m_nickname;
    int m_avatarId = 0;
    QString m_photoUrl;
    Record<common::nimbo::LocaliseString> m_headline;
    bool m_vipActive = false;
    double m_vipFill = 0;
    QString m_vipTimeText;
    int m_level = 0;
    int m_claimedXp = 0;
    int m_maxXp = 0;
    double m_xpFill = 0;
    AchievementCells* m_achievements = nullptr;
    ProfileGames* m_games = new ProfileGames(this);
    QVariantList m_statistics;
    int m_previewAvatarId = 0;
    QString m_previewUrl;
    QVariantList m_avatarRows;
    std::vector<std::function<void()>> m_avatarRowPresses;
    bool m_galleryShown = false;
    std::array<ProfilePage*, PageTypes.size()> m_pages{};
    Publication<UI_RegisterLoginPanel> m_publication{instance, this};
};
