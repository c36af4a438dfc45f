// What a registered player changes about the account: the password, the e-mail address (confirmed by a code sent to
// the new address), and leaving it by deletion or sign-out. Also the made-up Google whose accounts sign up or sign in.

#include "standin/families/AccountChanges.h"

#include "engine/Random.h"
#include "messages/hub/Account.h"
#include "messages/hub/Session.h"
#include "standin/StandIn.h"
#include "standin/families/Account.h"
#include "standin/families/Families.h"
#include "standin/state/Outbox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace nimbo;

namespace standin {
namespace {

constexpr int EmailCodeMinutes = 30;
constexpr int EmailCodeTries = 3;

// A code sent to a new address, good for one try at that address.
struct EmailChange {
    QString address;
    QString code;
    QDateTime until;
    int wrongGuesses = 0;
};

using EmailChanges = std::map<int, EmailChange>; // by account

bool LooksLikeAddress(const QString& address)
{
    const qsizetype at = address.indexOf('@');
    return at > 0 && address.indexOf('.', at) > at + 1 && !address.endsWith('.') && !address.contains(' ');
}

Account& Registered(StandIn& standIn, const Client& client)
{
    Account& account = standIn.accounts.Of(client);
    if (!account.IsVerified)
        throw Refusal("Only a registered account has that to change");
    return account;
}

ChangePasswordRes ChangePassword(StandIn& standIn, Client& client, const ChangePasswordReq& request)
{
    const Account& account = Registered(standIn, client);
    if (request.NewPassword.isEmpty())
        throw Refusal("A password cannot be empty");
    SetPassword(standIn, account, request.NewPassword);
    return {};
}

ChangeEmailRes ChangeEmail(StandIn& standIn, EmailChanges& changes, Client& client, const ChangeEmailReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    const QString address = request.Email.trimmed();
    if (!LooksLikeAddress(address))
        return {.Error = ChangeEmailErrors::SendEmailFailed};
    if (const Account* owner = FindByEmail(standIn, address); owner && owner->ID != account.ID)
        return {.Error = ChangeEmailErrors::DuplicateEmail};

    const QString code = QString::number(Random::Instance->Range(100000, 1000000));
    changes[account.ID]
        = {.address = address, .code = code, .until = Clock::Instance->UtcNow().addSecs(EmailCodeMinutes * 60)};
    Outbox::Of(standIn).Mail(address, "Pimora e-mail address",
                             QString("Hello %1,\n\nYour code is %2. Enter it in Pimora within %3 minutes to make this "
                                     "your address.\n")
                                 .arg(account.Nickname, code)
                                 .arg(EmailCodeMinutes));
    return {.Result = true};
}

// The code is used up by a right guess, and by the last of the few wrong ones that it allows.
SubmitChangeEmailRes SubmitEmail(StandIn& standIn, EmailChanges& changes, Client& client,
                                 const SubmitChangeEmailReq& request)
{
    Account& account = standIn.accounts.Of(client);
    const auto found = changes.find(account.ID);
    if (found == changes.end())
        return {.Error = SubmitChangeEmailErrors::WrongToken};
    EmailChange& pending = found->second;
    const bool right = pending.address.compare(request.Email.trimmed(), Qt::CaseInsensitive) == 0
                       && pending.code == request.Token.trimmed() && Clock::Instance->UtcNow() < pending.until;
    if (!right) {
        if (++pending.wrongGuesses >= EmailCodeTries)
            changes.erase(found);
        return {.Error = SubmitChangeEmailErrors::WrongToken};
    }
    const EmailChange change = pending;
    changes.erase(found);
    if (const Account* owner = FindByEmail(standIn, change.address); owner && owner->ID != account.ID)
        return {}; // taken while the code was on its way
    account.Email = change.address;
    return {.Result = true};
}

// A Google account belongs to the account that has its address. An unknown address registers the guest who asks; a
// known one moves the device to its account.
GoogleSignInRes GoogleSignIn(StandIn& standIn, Client& client, const GoogleSignInReq& request)
{
    Account& asker = standIn.accounts.Of(client);
    if (request.DeviceID.isEmpty() || standIn.accounts.SignedInOn(request.DeviceID) != asker.ID)
        throw Refusal("A device signs in only itself");
    const QString address = request.Email.trimmed();
    if (!LooksLikeAddress(address))
        return {};

    if (Account* owner = FindByEmail(standIn, address)) {
        if (owner->Deleted)
            return {};
        standIn.accounts.SignIn(request.DeviceID, owner->ID);
        client.accountId = owner->ID;
        return {.Result = true,
                .SignedInOrSignedUp = SignedInOrSignedUp::SignIn,
                .UserInfo = static_cast<const LongUserInfo&>(*owner)};
    }
    if (asker.IsVerified)
        return {}; // a registered account does not take on a second way in
    asker.Email = address;
    asker.IsVerified = true;
    asker.VerifyTime = DateTime::From(Clock::Instance->UtcNow());
    return {.Result = true,
            .SignedInOrSignedUp = SignedInOrSignedUp::SignUp,
            .UserInfo = static_cast<const LongUserInfo&>(asker)};
}

// The account keeps its phone, user name and address, which now answer that it was deleted.
DeleteAccountRes Delete(StandIn& standIn, Client& client, const DeleteAccountReq&)
{
    Account& account = standIn.accounts.Of(client);
    account.Deleted = true;
    standIn.accounts.SignOutEverywhere(account.ID);
    return {};
}

LogOutRes LogOut(StandIn& standIn, Client& client, const LogOutReq&)
{
    Registered(standIn, client);
    if (client.deviceId.isEmpty())
        throw Refusal("The connection names no device");
    standIn.accounts.SignOut(client.deviceId);
    return {};
}

// The made-up Google's side, for the app's local sign-in: its accounts, and an identity token for one of them.
WebReply GoogleAccountsPage(const WebRequest& request)
{
    const std::vector<GoogleAccount> accounts = GoogleAccounts();
    const QString email = request.query.queryItemValue("email");
    if (email.isEmpty()) {
        QJsonArray list;
        for (const GoogleAccount& account : accounts)
            list.append(QJsonObject{{"givenName", account.givenName}, {"email", account.email}});
        return {.body = QJsonDocument(list).toJson(QJsonDocument::Compact)};
    }
    const auto found = std::ranges::find(accounts, email, &GoogleAccount::email);
    if (found == accounts.end())
        return {.status = 404};
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    return {.body
            = QJsonDocument(QJsonObject{{"givenName", found->givenName}, {"email", found->email}, {"idToken", token}})
                  .toJson(QJsonDocument::Compact)};
}

} // namespace

std::vector<GoogleAccount> GoogleAccounts()
{
    return {{"Sara", "sara.karimi@example.com"},
            {"Reza", "reza.ahmadi@example.com"},
            {"Mina", "mina.tehrani@example.com"},
            {"Arash", "arash.kamali@example.com"}};
}

void ServeAccountChanges(StandIn& standIn)
{
    auto emailChanges = std::make_shared<EmailChanges>();
    FramedServer& hub = standIn.hub;
    hub.On<ChangePasswordReq>(std::bind_front(ChangePassword, std::ref(standIn)));
    hub.On<ChangeEmailReq>([&standIn, emailChanges](Client& client, const ChangeEmailReq& request) {
        return ChangeEmail(standIn, *emailChanges, client, request);
    });
    hub.On<SubmitChangeEmailReq>([&standIn, emailChanges](Client& client, const SubmitChangeEmailReq& request) {
        return SubmitEmail(standIn, *emailChanges, client, request);
    });
    hub.On<GoogleSignInReq>(std::bind_front(GoogleSignIn, std::ref(standIn)));
    hub.On<DeleteAccountReq>(std::bind_front(Delete, std::ref(standIn)));
    hub.On<LogOutReq>(std::bind_front(LogOut, std::ref(standIn)));

    const QString googlePath = "/google/accounts";
    standIn.web.On(googlePath, GoogleAccountsPage);
    standIn.settings["GoogleAccountsUrl"] = standIn.web.Url(googlePath);
}

} // namespace standin
