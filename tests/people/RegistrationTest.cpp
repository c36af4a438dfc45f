#include "AccountFixture.h"
#include "people/account/registration/RegistrationEvents.h"
#include "platform/texts/LocalTextMessages.h"
#include "shell/sound/SoundManager.h"
#include "shell/wallet/ResourceManager.h"

using namespace nimbo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Registration : AccountTest {
    void Start(int registrationCoins = 200, int invitationCoins = 150)
    {
        standIn.configs.RegistrationInfo.RegistrationReward.Edit().Coin = registrationCoins;
        standIn.configs.InvitationReward.Edit().Coin = invitationCoins;
        EnterMainScene();
    }

    void SubmitNumber(const QString& number = Number)
    {
        app.Type("phoneInput", number);
        app.Tap("submitPhoneBtn");
        engine.Settle();
    }

    void SignUpByUserName(const QString& user, const QString& password, const QString& inviteCode = {})
    {
        OpenPhonePage();
        Panel().GotoUserPassPageBtnClicked();
        engine.Advance(1s);
        app.Type("userInput", user);
        app.Type("passInput", password);
        app.Type("inviteCodeInput", inviteCode);
        app.Tap("submitUserPassBtn");
        engine.Settle();
    }

    QString DialogText() { return app.TextOf("DialogBox/contentText"); }
};

// From the friends tab's add button to the reward in the wallet, as a guest goes through it.
TEST_F(Registration, AGuestAddingAFriendSignsUpByTheTextedCodeAndClaimsTheReward)
{
    Start();
    int registered = 0;
    people::accountRegistered.Subscribe(&standIn, [&] { ++registered; });
    app.Tap("friendsTabBtn");
    engine.Advance(1s);
    app.Tap("addFriendButton");
    engine.Advance(1s);
    EXPECT_EQ(DialogText(), Texts::Get("Must_register"));
    EXPECT_FALSE(IsOpen(WindowType::AddFriend));
    app.Tap("rightButton");
    engine.Advance(1s);
    ASSERT_TRUE(IsOpen(WindowType::ProfileRegPhone));
    SubmitNumber();
    ASSERT_EQ(hub.Received<RegisterPhoneNumberReq>().size(), 1);
    EXPECT_EQ(hub.Received<RegisterPhoneNumberReq>()[0].Phone, Number);
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegOtp));
    EXPECT_EQ(app.Phone().listeningTo, Number);

    EXPECT_TRUE(app.Phone().Arrive("no digits in this one"));
    engine.Advance(3s);
    EXPECT_EQ(Form().otpInput, "");

    const QString code = QString::number(TextedCode());
    ASSERT_EQ(code.size(), 5);
    app.Phone().Arrive("code " + code + " ref 77");
    engine.Advance(0.1s);
    EXPECT_EQ(Form().otpInput, code.left(1));
    EXPECT_FALSE(app.Shows("submitOtpBtn"));
    engine.Advance(0.3s);
    EXPECT_EQ(Form().otpInput, code.left(2));
    engine.Advance(0.9s + 1s);
    EXPECT_EQ(Form().otpInput, code);
    EXPECT_THAT(hub.Received<RegisterAccountReq>(), IsEmpty());

    engine.Advance(0.3s);
    ASSERT_EQ(hub.Received<RegisterAccountReq>().size(), 1);
    const RegisterAccountReq sent = hub.Received<RegisterAccountReq>()[0];
    EXPECT_EQ(sent.RegistrationType, RegistrationType::Phone);
    EXPECT_EQ(sent.Token, code.toInt());
    EXPECT_EQ(sent.Phone, Number);
    EXPECT_TRUE(Toasted("Successful"));
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegNickname));
    EXPECT_FALSE(IsOpen(WindowType::ProfileRegOtp));
    EXPECT_TRUE(NetworkManager::ActiveUser->IsVerified);
    EXPECT_EQ(NetworkManager::ActiveUser->Phone, Number);
    EXPECT_EQ(registered, 1);
    EXPECT_TRUE(app.Analytics().events.contains("Register:Success"));

    EXPECT_EQ(app.TextOf("DialogBox/titleText"), Texts::Get("Registration_reward"));
    EXPECT_EQ(DialogText(), Texts::Number(200) + " " + Texts::Get("coins_rewarded"));
    const int coins = ResourceManager::instance->GetCoins();
    EXPECT_THAT(hub.Received<ClaimRegistrationRewardReq>(), IsEmpty());
    app.Tap("rightButton");
    engine.Advance(5s); // the coins fly into the header
    EXPECT_EQ(hub.Received<ClaimRegistrationRewardReq>().size(), 1);
    EXPECT_EQ(ResourceManager::instance->GetCoins(), coins + 200);
    EXPECT_EQ(app.TextOf("coinButton/valueText"), Texts::Number(coins + 200));
    EXPECT_EQ(Player().Resource->Coin, coins + 200);
    EXPECT_TRUE(Player().IsVerified);
}

TEST_F(Registration, ANumberIsSentOnlyWithElevenCharactersFromZeroNine)
{
    Start();
    OpenPhonePage();
    for (const QString number : {"0912345678", "19123456789", "091234567890"}) {
        Form().phoneInput = number;
        Panel().SubmitPhoneBtnClicked();
        EXPECT_TRUE(Toasted("Not_Valid")) << number.toStdString();
    }
    engine.Settle();
    EXPECT_THAT(hub.Received<RegisterPhoneNumberReq>(), IsEmpty());
}

// A Persian keyboard's digits are the same number.
TEST_F(Registration, PersianDigitsAreTakenAsTheirNumber)
{
    Start();
    OpenPhonePage();
    SubmitNumber("۰۹۱۲۳۴۵۶۷۸۹");
    ASSERT_EQ(hub.Received<RegisterPhoneNumberReq>().size(), 1);
    EXPECT_EQ(hub.Received<RegisterPhoneNumberReq>()[0].Phone, Number);
    QString code = QString::number(TextedCode());
    for (QChar& digit : code)
        digit = QChar(0x06F0 + digit.digitValue());
    app.Type("otpInput", code);
    app.Tap("submitOtpBtn");
    engine.Settle();
    EXPECT_TRUE(Player().IsVerified);
    EXPECT_EQ(Player().Phone, Number);
}

TEST_F(Registration, AResendSendsTheNumberAgainButKeepsTheCountdown)
{
    Start();
    OpenPhonePage();
    SubmitNumber();
    EXPECT_EQ(app.TextOf("resentTimerText"), Texts::Get("Code_Resend_In", {Texts::Digits("1:59")}));
    EXPECT_FALSE(app.Shows("resendOtpBtn"));

    engine.Advance(55s);
    Panel().ResendOtpBtnClicked();
    engine.Settle();
    EXPECT_EQ(hub.Received<RegisterPhoneNumberReq>().size(), 2);
    EXPECT_EQ(Form().resentTimerText, "1:4");

    engine.Advance(64s);
    EXPECT_EQ(Form().resentTimerText, "0:0");
    EXPECT_FALSE(app.Shows("resendOtpBtn"));
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("resendOtpBtn"));
    app.Tap("resendOtpBtn");
    engine.Settle();
    EXPECT_EQ(hub.Received<RegisterPhoneNumberReq>().size(), 3);
    EXPECT_EQ(Form().resentTimerText, "1:59");
}

// Back from the code page goes to the phone page, whose own back empties the number; the countdown runs on.
TEST_F(Registration, BackStepsFromTheCodePageToAnEmptiedPhonePage)
{
    Start();
    OpenPhonePage();
    SubmitNumber();
    app.Type("otpInput", "123");
    app.Tap("backFromOtpBtn");
    engine.Advance(1s);
    EXPECT_FALSE(IsOpen(WindowType::ProfileRegOtp));
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegPhone));
    EXPECT_EQ(Form().otpInput, "");
    EXPECT_EQ(Form().phoneInput, Number);

    app.Tap("backFromPhonePanelBtn");
    engine.Advance(1s);
    EXPECT_FALSE(IsOpen(WindowType::ProfileRegPhone));
    EXPECT_EQ(Form().phoneInput, "");
    EXPECT_EQ(Form().resentTimerText, "1:57");
}

TEST_F(Registration, AnEmptyOrLetteredCodeSendsNothingAndAWrongOneIsRefused)
{
    Start();
    OpenPhonePage();
    SubmitNumber();
    const struct {
        QString code;
        QString toast;
    } cases[] = {{"   ", "Enter_Code"}, {"48a13", "Wrong_Code"}, {"99999999999", "Wrong_Code"}};
    for (const auto& [code, toast] : cases) {
        Form().otpInput = code;
        Panel().SubmitOtpBtnClicked();
        EXPECT_TRUE(Toasted(toast)) << code.toStdString();
    }
    engine.Settle();
    EXPECT_THAT(hub.Received<RegisterAccountReq>(), IsEmpty());

    app.Type("otpInput", QString::number(TextedCode() == 10000 ? 10001 : 10000));
    app.Tap("submitOtpBtn");
    engine.Settle();
    EXPECT_EQ(hub.Received<RegisterAccountReq>().size(), 1);
    EXPECT_TRUE(Toasted("Wrong_Code"));
    EXPECT_FALSE(Player().IsVerified);

    // A mistyped digit costs no new code: the texted one still signs up.
    app.Type("otpInput", QString::number(TextedCode()));
    app.Tap("submitOtpBtn");
    engine.Settle();
    EXPECT_TRUE(Player().IsVerified);
}

// The phone page fades the music out, and it comes back however the page goes: by back or by signing up.
TEST_F(Registration, TheMusicComesBackWhenThePhonePageGoes)
{
    Start();
    const auto volume = [] { return SoundManager::Instance->musicAudio.Volume(); };
    for (const bool signUp : {false, true}) {
        OpenPhonePage();
        engine.Advance(1.5s);
        EXPECT_EQ(volume(), 0) << signUp;
        if (signUp) {
            SubmitNumber();
            app.Type("otpInput", QString::number(TextedCode()));
            app.Tap("submitOtpBtn");
            engine.Settle();
            ASSERT_TRUE(Player().IsVerified);
        } else {
            app.Tap("backFromPhonePanelBtn");
        }
        engine.Advance(1.5s);
        EXPECT_EQ(volume(), 1) << signUp;
    }
}

// The fill starts over with a newer message, and whatever ends it gives the submit button back.
TEST_F(Registration, TheAutoFillRunsOnceAtATimeAndGivesTheButtonBack)
{
    Start();
    OpenPhonePage();
    SubmitNumber();
    app.Phone().Arrive("11111");
    engine.Advance(0.7s);
    app.Phone().Arrive(QString("your code: %1").arg(TextedCode()));
    engine.Advance(0.1s);
    EXPECT_EQ(Form().otpInput.size(), 1);
    EXPECT_TRUE(engine.AdvanceUntil([&] { return !hub.Received<RegisterAccountReq>().empty(); }, 5s));
    EXPECT_EQ(hub.Received<RegisterAccountReq>().size(), 1);
    EXPECT_EQ(hub.Received<RegisterAccountReq>()[0].Token, TextedCode());
    EXPECT_TRUE(Player().IsVerified);
}

TEST_F(Registration, AnAutoFillThatIsCutShortGivesTheButtonBackAndSendsNothing)
{
    Start();
    OpenPhonePage();
    SubmitNumber();
    EXPECT_TRUE(app.Phone().Arrive("12345"));
    engine.Advance(0.5s);
    EXPECT_FALSE(Form().submitOtpBtnShown);
    UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);
    engine.Advance(3s);
    EXPECT_FALSE(app.Phone().listeningTo);
    EXPECT_TRUE(Form().submitOtpBtnShown);
    EXPECT_THAT(hub.Received<RegisterAccountReq>(), IsEmpty());
}

TEST_F(Registration, AUserNameSignUpWithAnInviteCodeOffersBothRewardsInOneDialog)
{
    Start(100, 50);
    standin::Account& inviter = standIn.accounts.Create();
    SignUpByUserName("sara", "secret", inviter.InviteCode);
    const RegisterAccountReq sent = hub.Received<RegisterAccountReq>().at(0);
    EXPECT_EQ(sent.RegistrationType, RegistrationType::UsernamePassword);
    EXPECT_EQ(sent.Username, "sara");
    EXPECT_EQ(sent.InviteCode, inviter.InviteCode);
    EXPECT_TRUE(Toasted("Successful"));
    EXPECT_EQ(NetworkManager::ActiveUser->Username, "sara");
    EXPECT_EQ(NetworkManager::ActiveUser->Nickname, "sara");
    EXPECT_FALSE(IsOpen(WindowType::ProfileRegUserPass));
    EXPECT_FALSE(IsOpen(WindowType::ProfileRegNickname));

    EXPECT_EQ(DialogText(), Texts::Number(150) + " " + Texts::Get("coins_rewarded"));
    const int coins = ResourceManager::instance->GetCoins();
    app.Tap("rightButton");
    engine.Settle();
    EXPECT_EQ(ResourceManager::instance->GetCoins(), coins + 150);
    EXPECT_EQ(Player().Resource->Coin, coins + 150);
    EXPECT_THAT(app.Analytics().flows.filter("Extra/Re"),
                ElementsAre("+50 Coin Extra/Ref_receive", "+100 Coin Extra/Registration"));
}

// The friends tab writes the code as it is to be typed, as the groups tab does, whatever the language.
TEST_F(Registration, TheInviteCodeThatTheTabsShowIsTheOneThatTheSignUpTakes)
{
    Start(100, 50);
    QString onFriendsTab;
    QString onGroupsTab;
    int inviter = 0;
    OnAnotherDevice([&](AppDriver& other) {
        UI_Manager::Instance->OpenFriendsTab();
        engine.Advance(1s);
        onFriendsTab = other.TextOf("inviteText");
        other.Tap("groupsTabBtn");
        engine.Advance(1s);
        onGroupsTab = other.TextOf("inviteText");
        inviter = standIn.accounts.OfDevice(other.DeviceId()).ID;
    });
    EXPECT_EQ(onFriendsTab, onGroupsTab);
    const QString code = onFriendsTab.section(" : ", 1);
    EXPECT_EQ(code, standIn.accounts.Find(inviter)->InviteCode);

    EnterMainScene();
    SignUpByUserName("sara", "secret", code);
    EXPECT_TRUE(Toasted("Successful"));
    EXPECT_EQ(hub.Received<RegisterAccountReq>().at(0).InviteCode, code);
    EXPECT_EQ(DialogText(), Texts::Number(150) + " " + Texts::Get("coins_rewarded")) << "both rewards";
}

TEST_F(Registration, AUserNameNeedsThreeLettersAndAPassword)
{
    Start();
    OpenPhonePage();
    const struct {
        QString user;
        QString password;
        bool sent;
    } cases[] = {{"ab", "secret", false}, {"abc", "", false}, {"abc", "secret", true}};
    for (const auto& [user, password, sent] : cases) {
        Form().userInput = user;
        Form().passInput = password;
        Panel().SubmitUserPassBtnClicked();
        engine.Settle();
        EXPECT_EQ(Toasted("Least3letters"), !sent) << user.toStdString();
        EXPECT_EQ(hub.Received<RegisterAccountReq>().size(), sent ? 1 : 0) << user.toStdString();
    }
}

TEST_F(Registration, AWrongInviteCodeEmptiesItsField)
{
    Start();
    SignUpByUserName("omid", "secret", "NOBODY");
    EXPECT_TRUE(Toasted("Wrong_Code"));
    EXPECT_EQ(Form().inviteCodeInput, "");
    EXPECT_FALSE(Player().IsVerified);
}

// No reward dialog: with nothing to give, for an English-language account, and after back, which forfeits it.
TEST_F(Registration, TheRewardDialogIsSkippedOrForfeited)
{
    Start(0);
    SignUpByUserName("mina", "secret");
    EXPECT_TRUE(Player().IsVerified);
    EXPECT_FALSE(app.Shows("DialogBox"));

    NetworkManager::ActiveUser.Edit().LangCode = NimboLanguages::EN;
    Panel().ShowRegisterRewardDialog(200, 0, false, true);
    EXPECT_FALSE(app.Shows("DialogBox"));

    NetworkManager::ActiveUser.Edit().LangCode = NimboLanguages::FA;
    Panel().ShowRegisterRewardDialog(200, 0, false, true);
    EXPECT_TRUE(app.Shows("DialogBox"));
    app.PressBack();
    engine.Settle();
    EXPECT_FALSE(app.Shows("DialogBox"));
    EXPECT_THAT(hub.Received<ClaimRegistrationRewardReq>(), IsEmpty());
}

// The nickname page's reward is claimed with the player's own ID, and credited only on a reply.
TEST_F(Registration, TheNicknamePagesInvitationRewardNeedsAReply)
{
    Start();
    OpenPhonePage();
    Panel().OpenOtpPage();
    Panel().ShowPage(WindowType::ProfileRegNickname, true);
    engine.Advance(1s);

    app.Tap("submitNicknameAndInvitecodeBtn");
    EXPECT_TRUE(Toasted("All_Empty"));

    hub.Answer<ChangeNicknameReq>(ChangeNicknameRes{.Result = true, .HasInviteCode = true});
    app.Type("inviteCodeInOtpInput", "PM۱۰٠1"); // as Persian and Arabic keyboards give digits
    app.Tap("submitNicknameAndInvitecodeBtn");
    engine.Settle();
    EXPECT_EQ(hub.Received<ChangeNicknameReq>().at(0).InviteCode, "PM1001");
    EXPECT_FALSE(IsOpen(WindowType::ProfileRegNickname));
    EXPECT_EQ(DialogText(), Texts::Number(150) + " " + Texts::Get("coins_rewarded"));

    const int coins = ResourceManager::instance->GetCoins();
    hub.AnswerNull<ClaimInvitationRewardReq>();
    app.Tap("rightButton");
    engine.Settle();
    EXPECT_EQ(hub.Received<ClaimInvitationRewardReq>().at(0).InvitedID, NetworkManager::ActiveUser->ID);
    EXPECT_TRUE(Toasted("Error"));
    EXPECT_EQ(ResourceManager::instance->GetCoins(), coins);

    hub.Restore<ClaimInvitationRewardReq>();
    hub.Answer<ClaimInvitationRewardReq>(ClaimInvitationRewardRes{});
    Panel().ShowRegisterRewardDialog(0, 150, true, false);
    app.Tap("rightButton");
    engine.Settle();
    EXPECT_EQ(ResourceManager::instance->GetCoins(), coins + 150);
}

TEST_F(Registration, AnInviteCodeOnTheNicknamePageEarnsTheInvitedPlayersRewardOnce)
{
    Start();
    const standin::Account& inviter = standIn.accounts.Create();
    OpenPhonePage();
    SubmitNumber();
    app.Type("otpInput", QString::number(TextedCode()));
    app.Tap("submitOtpBtn");
    engine.Settle();
    app.Tap("rightButton"); // the registration reward
    engine.Settle();
    ASSERT_TRUE(IsOpen(WindowType::ProfileRegNickname));

    const int coins = ResourceManager::instance->GetCoins();
    app.Type("nicknameInput", "Nika");
    app.Type("inviteCodeInOtpInput", inviter.InviteCode);
    app.Tap("submitNicknameAndInvitecodeBtn");
    engine.Settle();
    EXPECT_EQ(NetworkManager::ActiveUser->Nickname, "Nika");
    EXPECT_EQ(Player().Nickname, "Nika");
    EXPECT_EQ(DialogText(), Texts::Number(150) + " " + Texts::Get("coins_rewarded"));
    app.Tap("rightButton");
    engine.Settle();
    EXPECT_EQ(hub.Received<ClaimInvitationRewardReq>().at(0).InvitedID, Player().ID);
    EXPECT_EQ(ResourceManager::instance->GetCoins(), coins + 150);
    EXPECT_EQ(Player().Resource->Coin, coins + 150);

    Panel().ShowPage(WindowType::ProfileRegNickname, true);
    engine.Advance(1s);
    app.Tap("submitNicknameAndInvitecodeBtn");
    EXPECT_TRUE(Toasted("Wrong_Code"));
    EXPECT_EQ(ResourceManager::instance->GetCoins(), coins + 150);
}

TEST_F(Registration, ANicknameRefusalSaysWhy)
{
    Start();
    OpenPhonePage();
    Panel().ShowPage(WindowType::ProfileRegNickname, true);
    engine.Advance(1s);
    const std::pair<ChangeProfileErrors, QString> cases[] = {
        {ChangeProfileErrors::ReachedLimit, "ChangeProfileErrors.ReachedLimit"},
        {ChangeProfileErrors::HasVIPLimit, "Need_Vip"},
        {ChangeProfileErrors::DuplicateNickname, "ChangeProfileErrors.DuplicateNickname"},
        {ChangeProfileErrors::BadWord, "ChangeProfileErrors.BadWord"},
        {ChangeProfileErrors::WrongInviteCode, "Wrong_Code"},
    };
    app.Type("nicknameInput", "Nika");
    for (const auto& [error, toast] : cases) {
        hub.Answer<ChangeNicknameReq>(ChangeNicknameRes{.Error = error});
        app.Tap("submitNicknameAndInvitecodeBtn");
        engine.Settle();
        EXPECT_TRUE(Toasted(toast)) << toast.toStdString();
        EXPECT_TRUE(IsOpen(WindowType::ProfileRegNickname));
    }
    EXPECT_NE(NetworkManager::ActiveUser->Nickname, "Nika");
}

} // namespace

namespace {

// Off the phone: the local port reads the stand-in's texts to the number submitted.
TEST_F(Registration, OnADesktopTheStandInsTextFillsTheCodeByItself)
{
    Start();
    platform::LocalTextMessages phone; // in place of the test's fake
    standin::Outbox::Of(standIn).Text(Number, "an old code 11111");
    engine.Advance(10s);

    OpenPhonePage();
    SubmitNumber();
    ASSERT_TRUE(engine.AdvanceUntil([&] { return !hub.Received<RegisterAccountReq>().empty(); }, 10s));
    EXPECT_EQ(hub.Received<RegisterAccountReq>()[0].Token, TextedCode());
    EXPECT_TRUE(Player().IsVerified);

    const auto asked = standIn.web.Received("/phone/texts").size();
    engine.Advance(5s);
    EXPECT_EQ(standIn.web.Received("/phone/texts").size(), asked);
}

} // namespace
