// The stand-in's side of registration and login, as the hub would answer any client.

#include "driver/TestEngine.h"
#include "messages/hub/Account.h"
#include "messages/hub/Resources.h"
#include "standin/ScriptedClient.h"
#include "standin/StandIn.h"
#include "standin/families/Account.h"
#include "standin/state/Outbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace nimbo;
using namespace standin;

namespace {

// The number used where a test does not name one. The JSON body in the last test spells it out
// again, so the two must change together.
constexpr auto Number = "09121112233";

struct AccountFamily : testing::Test {
    // Reads the code from the last text sent to the number, so it has to be called after the
    // request that sends one. A new request changes what it returns.
    int Code(const QString& phone = Number) { return Outbox::Of(standIn).LastCodeTo(phone).toInt(); }

    // Registers the client's guest with the number.
    void RegisterPhone(ScriptedClient& client, const QString& phone = Number)
    {
        // Signing up takes two steps: the first request sends a code to the number, and the second
        // hands that code back. A failed ASSERT here leaves only this helper, and the test that
        // called it goes on.
        ASSERT_TRUE(client.Ask<RegisterPhoneNumberRes>(RegisterPhoneNumberReq{.Phone = phone})->Result);
        const auto res = client.Ask<RegisterAccountRes>(
            RegisterAccountReq{.RegistrationType = RegistrationType::Phone, .Phone = phone, .Token = Code(phone)});
        ASSERT_TRUE(res && res->Result);
    }

    TestEngine engine;
    StandIn standIn;
};

// Whichever way round the app asks, a number is taken for sign-up exactly when it is known for login.
TEST_F(AccountFamily, SignUpAndLoginAgreeOnEachNumber)
{
    ScriptedClient owner(standIn, "owner");
    RegisterPhone(owner);
    ScriptedClient deleted(standIn, "deleted");
    RegisterPhone(deleted, "09124445566");
    // The account stays in place with its number and is only marked, which lets sign-up tell a
    // deleted account from an unknown number.
    standIn.accounts.Find(deleted.User().ID)->Deleted = true;

    ScriptedClient guest(standIn, "guest");
    const struct {
        QString phone;
        RegisterPhoneNumberError signUp;
        bool loginCode;
    } cases[] = {
        {Number, RegisterPhoneNumberError::DuplicatePhoneNumber, true},
        {"09124445566", RegisterPhoneNumberError::DeletedAccount, false},
        {"09127778899", RegisterPhoneNumberError::OK, false},
    };
    // Sign-up is asked before login on purpose: for the unknown number it sends a code, and that
    // alone must not make the number known for login.
    for (const auto& [phone, signUp, loginCode] : cases) {
        const auto registration = guest.Ask<RegisterPhoneNumberRes>(RegisterPhoneNumberReq{.Phone = phone});
        const auto login = guest.Ask<GetTokenByPhoneRes>(GetTokenByPhoneReq{.Phone = phone});
        EXPECT_EQ(registration->Error, signUp) << phone.toStdString();
        EXPECT_EQ(registration->Result, signUp == RegisterPhoneNumberError::OK) << phone.toStdString();
        EXPECT_EQ(login->Result, loginCode) << phone.toStdString();
        // Login answers a deleted account just as it does an unknown number, with PhoneNotExist.
        EXPECT_EQ(login->Error, loginCode ? GetTokenByPhoneErrors::OK : GetTokenByPhoneErrors::PhoneNotExist);
    }
    // A number cut short gets no reply, unlike the refusals above, which carry an error.
    EXPECT_FALSE(guest.Ask<RegisterPhoneNumberRes>(RegisterPhoneNumberReq{.Phone = "0912"}));
}

// A code is good once, for the guest who asked for it. A mistyped one leaves it good, and the third wrong guess spends
// it.
TEST_F(AccountFamily, ACodeIsGoodOnceAndOnlyForItsAsker)
{
    ScriptedClient guest(standIn, "guest");
    ScriptedClient other(standIn, "other");
    guest.Ask<RegisterPhoneNumberRes>(RegisterPhoneNumberReq{.Phone = Number});
    const RegisterAccountReq right{.RegistrationType = RegistrationType::Phone, .Phone = Number, .Token = Code()};
    // The code is the right one, but it was the guest who asked for it, so it fails for anyone
    // else.
    EXPECT_EQ(other.Ask<RegisterAccountRes>(right)->RegisterAccountError, RegisterAccountError::WrongToken);

    const auto wrongGuess = [&] {
        RegisterAccountReq wrong = right;
        // Picks 10000, or 10001 when the code happens to be 10000, so the guess is wrong whatever
        // code was sent.
        wrong.Token = Code() == 10000 ? 10001 : 10000;
        return guest.Ask<RegisterAccountRes>(wrong)->RegisterAccountError;
    };
    // Asks for a fresh code and keeps it in late, to be tried only after three wrong guesses. By
    // then it is spent, and the right code is answered like a wrong one.
    guest.Ask<RegisterPhoneNumberRes>(RegisterPhoneNumberReq{.Phone = Number});
    RegisterAccountReq late = right;
    late.Token = Code();
    for (int guess = 0; guess < 3; ++guess)
        EXPECT_EQ(wrongGuess(), RegisterAccountError::WrongToken) << guess;
    EXPECT_EQ(guest.Ask<RegisterAccountRes>(late)->RegisterAccountError, RegisterAccountError::WrongToken);

    guest.Ask<RegisterPhoneNumberRes>(RegisterPhoneNumberReq{.Phone = Number});
    late.Token = Code();
    // One wrong guess at the third code leaves it usable. After the sign-up the same request fails
    // as AlreadyRegistered and no longer for its token.
    EXPECT_EQ(wrongGuess(), RegisterAccountError::WrongToken);
    EXPECT_TRUE(guest.Ask<RegisterAccountRes>(late)->Result);
    EXPECT_EQ(guest.Ask<RegisterAccountRes>(late)->RegisterAccountError, RegisterAccountError::AlreadyRegistered);
    EXPECT_TRUE(standIn.accounts.Find(guest.User().ID)->IsVerified);
}

// The registration reward once, and the invitation's reward once for each side.
TEST_F(AccountFamily, RewardsArePaidOnceEach)
{
    ScriptedClient inviter(standIn, "inviter");
    ScriptedClient invited(standIn, "invited");
    const auto res
        = invited.Ask<RegisterAccountRes>(RegisterAccountReq{.RegistrationType = RegistrationType::UsernamePassword,
                                                             .Username = "nika",
                                                             .Password = "secret",
                                                             .InviteCode = inviter.User().InviteCode});
    ASSERT_TRUE(res->Result);
    EXPECT_TRUE(res->HasInviteCode);
    // Lets the push to the inviter arrive before it is counted.
    engine.Settle();
    ASSERT_EQ(inviter.Pushes<InvitationRewardAdded>().size(), 1);

    // Read after the sign-up and before the claim, so the difference below is the claim's alone:
    // 200 + 150 = 350 coins.
    const int coins = standIn.accounts.Find(invited.User().ID)->Resource->Coin;
    const auto claimed = invited.Ask<ClaimRegistrationRewardRes>(ClaimRegistrationRewardReq{.HasInviteCode = true});
    ASSERT_TRUE(claimed);
    EXPECT_TRUE(claimed->HasInviteCode);
    EXPECT_EQ(standIn.accounts.Find(invited.User().ID)->Resource->Coin, coins + 200 + 150);
    EXPECT_FALSE(invited.Ask<ClaimRegistrationRewardRes>(ClaimRegistrationRewardReq{}));
    // The invited player cannot claim the inviter's side by giving their own id.
    EXPECT_FALSE(invited.Ask<ClaimInvitationRewardRes>(ClaimInvitationRewardReq{.InvitedID = invited.User().ID}));

    const ClaimInvitationRewardReq inviterClaim{.InvitedID = invited.User().ID};
    EXPECT_TRUE(inviter.Ask<ClaimInvitationRewardRes>(inviterClaim));
    EXPECT_FALSE(inviter.Ask<ClaimInvitationRewardRes>(inviterClaim));

    // A guest who has not registered has no reward to claim.
    ScriptedClient guest(standIn, "guest");
    EXPECT_FALSE(guest.Ask<ClaimRegistrationRewardRes>(ClaimRegistrationRewardReq{}));
}

TEST_F(AccountFamily, AUserNameIsUniqueAndItsPasswordIsNotKeptAsTyped)
{
    const QTemporaryDir folder;
    std::optional<StandIn> saving(Options{.stateFolder = folder.path()});
    ScriptedClient first(*saving, "first");
    const RegisterAccountReq sara{
        .RegistrationType = RegistrationType::UsernamePassword, .Username = "Sara", .Password = "open sesame"};
    EXPECT_TRUE(first.Ask<RegisterAccountRes>(sara)->Result);
    ScriptedClient second(*saving, "second");
    RegisterAccountReq same = sara;
    // Differs from "Sara" only in case and counts as the same name. The two letters of "sa" are
    // turned down without a reply.
    same.Username = "sara";
    EXPECT_EQ(second.Ask<RegisterAccountRes>(same)->RegisterAccountError, RegisterAccountError::DuplicateUsername);
    same.Username = "sa";
    EXPECT_FALSE(second.Ask<RegisterAccountRes>(same));

    saving->store.Save();
    const QByteArray saved = platform::Folder(folder.path()).Read("credentials.json").value();
    // Without this, an empty file would pass the check below.
    EXPECT_FALSE(saved.isEmpty());
    EXPECT_FALSE(saved.contains("open sesame"));
}

// A login moves only the asking device, and the move outlives the stand-in.
TEST_F(AccountFamily, ALoginMovesTheAskingDeviceForGood)
{
    const QTemporaryDir folder;
    std::optional<StandIn> saving(Options{.stateFolder = folder.path()});
    int ownerId = 0;
    {
        ScriptedClient owner(*saving, "owner");
        ownerId = owner.User().ID;
        SetPassword(*saving, *saving->accounts.Find(ownerId), "secret");
        saving->accounts.Find(ownerId)->Username = "omid";
    }
    ScriptedClient newPhone(*saving, "new-phone");
    // The request names the owner's device while it comes from new-phone, and gets no reply
    // although name and password are right. With its own device named, a wrong password gets a
    // reply with an error.
    NimboLoginReq login{.RegistrationType = RegistrationType::UsernamePassword,
                        .Username = "omid",
                        .Password = "secret",
                        .DeviceID = "owner",
                        .Version = 1050};
    EXPECT_FALSE(newPhone.Ask<NimboLoginRes>(login));
    login.DeviceID = "new-phone";
    login.Password = "wrong";
    EXPECT_EQ(newPhone.Ask<NimboLoginRes>(login)->Error, LoginErrors::WrongPassword);
    login.Password = "secret";
    const auto res = newPhone.Ask<NimboLoginRes>(login);
    ASSERT_TRUE(res->Result);
    EXPECT_EQ(res->UserInfo->ID, ownerId);

    saving.emplace(Options{.stateFolder = folder.path()});
    EXPECT_EQ(ScriptedClient(*saving, "new-phone").User().ID, ownerId);
}

// The phone's side for the app's local port: the texts to one number since a moment, to the holder of the key.
TEST_F(AccountFamily, ThePhonesTextsAreReadOnlyWithTheKey)
{
    // A text to another number, which must not turn up among those read for Number.
    Outbox::Of(standIn).Text("09120000000", "for someone else");
    Outbox::Of(standIn).Text(Number, "your code 12345");
    const auto ask = [&](const QByteArray& key) {
        QNetworkAccessManager network;
        QNetworkRequest request(QUrl(standIn.settings["PhoneTextsUrl"].toString()));
        request.setRawHeader("authorization", "key=" + key);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = network.post(request, R"({"to":"09121112233","since":"0"})");
        // The request goes over a real socket, which the engine's own clock does not drive, so the
        // wait is in real time.
        EXPECT_TRUE(engine.WaitInRealTime([&] { return reply->isFinished(); }));
        // The reply belongs to the local network manager and goes with it, so status and body are
        // taken out before returning.
        return std::pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
    };
    EXPECT_EQ(ask("guess").first, 401);
    const auto [status, body] = ask(standIn.settings["PhoneTextsKey"].toString().toUtf8());
    EXPECT_EQ(status, 200);
    const QJsonArray texts = QJsonDocument::fromJson(body).array();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0]["body"].toString(), "your code 12345");
}

} // namespace
