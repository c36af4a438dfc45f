// Registration and login: by a code sent to a phone, or by user name and password; password recovery by e-mail; the
// registration reward. A number that has an account is "taken" for registration exactly when it is "known" for login,
// so the app's hand-over between the two always ends.

#include "standin/families/Account.h"

#include "engine/Random.h"
#include "messages/hub/Account.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/families/Invitations.h"
#include "standin/state/Outbox.h"
#include "standin/state/Wallet.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace nimbo;

namespace standin {
namespace {

constexpr int CodeMinutes = 10;
constexpr int CodeTries = 3;
// The mail that Recover writes says "within the hour", so its wording has to change along with
// this.
constexpr int RecoveryHours = 1;
constexpr int ShortestUsername = 3;

// Kept in the store and so still there after a restart, unlike Codes. The two recovery maps are
// filled together and emptied together.
struct Credentials {
    static constexpr auto FileName = "credentials.json";

    Map<int, Text> Passwords;          // by account: salt and digest, joined by ':'
    Map<int, Text> RecoveryPasswords;  // likewise, each good once and for an hour
    Map<int, DateTime> RecoveryExpiry; // by account
    List<int> RegistrationRewardsPaid; // accounts

    // A member that is not named here is not saved.
    JSON_FIELDS(Credentials, Passwords, RecoveryPasswords, RecoveryExpiry, RegistrationRewardsPaid)
};

// A code sent by text message, good for one use, for one purpose, and for a while.
struct SentCode {
    int code{};
    int forAccount{}; // the guest who asked to register; 0 for a login code
    // The first moment at which the code no longer counts.
    QDateTime until;
    int wrongGuesses = 0;
};

// One live code for each number and purpose, held in memory only. A registration code cannot log
// anybody in, nor a login code register, and a restart voids them all.
struct Codes {
    std::map<QString, SentCode> registration; // by phone number
    std::map<QString, SentCode> login;
};

// Gives a reference into the store, so that an edit through it is part of the next save.
Credentials& Saved(StandIn& standIn)
{
    return standIn.store.Get<Credentials>();
}

QString Digest(const QString& salt, const QString& password)
{
    return QCryptographicHash::hash((salt + ':' + password).toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Gives "salt:digest", with a new salt at each call, so the same password set twice is stored as
// two different texts. Base 36 uses only digits and letters, so the first colon is always the
// separator that Matches looks for.
QString Salted(const QString& password)
{
    const QString salt = QString::number(Random::Instance->Range(0, std::numeric_limits<int>::max()), 36)
                         + QString::number(Random::Instance->Range(0, std::numeric_limits<int>::max()), 36);
    return salt + ':' + Digest(salt, password);
}

// Digests the password again with the stored salt and compares. A stored text without a colon,
// such as an empty one, matches nothing, and neither does an empty password.
bool Matches(const QString& salted, const QString& password)
{
    const qsizetype colon = salted.indexOf(':');
    return colon > 0 && !password.isEmpty() && Digest(salted.left(colon), password) == salted.mid(colon + 1);
}

// Eleven digits from 09 on. Only the ASCII digits pass: Persian digits have to be turned into them
// before the request is sent, and a number with a country prefix is refused.
bool IsPhoneNumber(const QString& phone)
{
    return phone.size() == 11 && phone.startsWith("09")
           && std::ranges::all_of(phone, [](QChar c) { return c >= '0' && c <= '9'; });
}

// Two empty names are not the same, or an empty request would find the first account that has no
// user name, e-mail or invite code.
bool SameName(const QString& one, const QString& other)
{
    return !one.isEmpty() && one.compare(other, Qt::CaseInsensitive) == 0;
}

// Deleted accounts are found too, so a caller for whom that matters checks Deleted itself.
Account* FindBy(StandIn& standIn, auto test)
{
    for (Account* account : standIn.accounts.All()) {
        if (test(*account))
            return account;
    }
    return nullptr;
}

Account* FindByInviteCode(StandIn& standIn, const QString& code)
{
    return FindBy(standIn, [&](const Account& account) { return SameName(account.InviteCode, code.trimmed()); });
}

int SendCode(StandIn& standIn, std::map<QString, SentCode>& codes, const QString& phone, int forAccount)
{
    const int code = Random::Instance->Range(10000, 100000);
    // Replaces an earlier code for the same number, and with it the count of wrong guesses, which
    // starts again at 0.
    codes[phone]
        = {.code = code, .forAccount = forAccount, .until = Clock::Instance->UtcNow().addSecs(CodeMinutes * 60)};
    Outbox::Of(standIn).Text(phone, QString("پیمورا: کد شما %1 است. آن را به کسی ندهید.").arg(code));
    return code;
}

// A code is used up by a right guess, and by the last of the few wrong ones that it allows, so that a mistyped digit
// costs no new code and yet the code cannot be guessed.
bool TakeCode(std::map<QString, SentCode>& codes, const QString& phone, int code, int forAccount)
{
    const auto found = codes.find(phone);
    if (found == codes.end())
        return false;
    SentCode& sent = found->second;
    // All three must hold: the digits, the account that asked, and the time. A code sent at 12:00
    // still counts at 12:09:59 and no longer at 12:10.
    const bool right = sent.code == code && sent.forAccount == forAccount && Clock::Instance->UtcNow() < sent.until;
    // The count rises only for a wrong guess, and a late code or another account's counts as one.
    // The first two leave counts of 1 and 2 and keep the code; the third reaches CodeTries and
    // erases it, after which even the right digits fail.
    if (right || ++sent.wrongGuesses >= CodeTries)
        codes.erase(found);
    return right;
}

void MarkRegistered(Account& account)
{
    account.IsVerified = true;
    account.VerifyTime = DateTime::From(Clock::Instance->UtcNow());
}

// First step of registering by phone; Register takes the code afterwards. Requests that break a
// rule throw a Refusal, while outcomes for which the reply has an error value are returned in it.
RegisterPhoneNumberRes RegisterPhone(StandIn& standIn, Codes& codes, Client& client,
                                     const RegisterPhoneNumberReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    if (!IsPhoneNumber(request.Phone))
        throw Refusal("That is not a phone number");
    if (account.IsVerified)
        throw Refusal("The account is registered already");
    if (const Account* owner = FindByPhone(standIn, request.Phone))
        return {.Error = owner->Deleted ? RegisterPhoneNumberError::DeletedAccount
                                        : RegisterPhoneNumberError::DuplicatePhoneNumber};
    // The code is tied to the asking guest, so another account cannot register with it.
    SendCode(standIn, codes.registration, request.Phone, account.ID);
    return {.Result = true};
}

// Turns the client's guest account into a registered one. Everything that can fail comes before
// MarkRegistered, so a refused attempt leaves the account unverified and free to try again.
RegisterAccountRes Register(StandIn& standIn, Codes& codes, Client& client, const RegisterAccountReq& request)
{
    Account& account = standIn.accounts.Of(client);
    if (account.IsVerified)
        return {.RegisterAccountError = RegisterAccountError::AlreadyRegistered};

    Account* inviter = nullptr;
    // Checked before the phone code is taken, so that a mistyped invite code does not cost the
    // player the code from the text message.
    if (!request.InviteCode.trimmed().isEmpty()) {
        inviter = FindByInviteCode(standIn, request.InviteCode);
        // An invite code counts as wrong when it is the player's own, when its owner is deleted,
        // or when the player was invited before.
        if (!inviter || inviter->ID == account.ID || inviter->Deleted || WasInvited(standIn, account.ID))
            return {.RegisterAccountError = RegisterAccountError::WrongInviteCode};
    }

    switch (request.RegistrationType) {
    case RegistrationType::Phone:
        // The number is looked up again because another account may have registered it since the
        // code was sent. TakeCode comes last, as a right guess uses the code up.
        if (FindByPhone(standIn, request.Phone)
            || !TakeCode(codes.registration, request.Phone, request.Token, account.ID))
            return {.RegisterAccountError = RegisterAccountError::WrongToken};
        account.Phone = request.Phone;
        break;
    case RegistrationType::UsernamePassword:
        if (request.Username.trimmed().size() < ShortestUsername || request.Password.isEmpty())
            throw Refusal("A user name needs three letters, and a password");
        // The user name becomes the nickname, so another account's nickname is as taken as its user name.
        if (FindByUsername(standIn, request.Username) || standIn.accounts.NicknameTaken(request.Username, account.ID))
            return {.RegisterAccountError = RegisterAccountError::DuplicateUsername};
        account.Username = request.Username;
        account.Nickname = request.Username;
        SetPassword(standIn, account, request.Password);
        break;
    default:
        throw Refusal("Registration takes a phone or a user name");
    }

    MarkRegistered(account);
    // Only now, when nothing can turn the registration down any more, is the inviter credited with
    // it.
    if (inviter)
        AcceptInvitation(standIn, inviter->ID, account);
    return {.Result = true, .HasInviteCode = inviter != nullptr};
}

GetTokenByPhoneRes AskLoginCode(StandIn& standIn, Codes& codes, Client& client, const GetTokenByPhoneReq& request)
{
    standIn.accounts.Of(client);
    if (!IsPhoneNumber(request.Phone))
        throw Refusal("That is not a phone number");
    // A deleted account's number is unknown here and answers DeletedAccount at registration, where the hand-over ends.
    const Account* owner = FindByPhone(standIn, request.Phone);
    if (!owner || owner->Deleted)
        return {.Error = GetTokenByPhoneErrors::PhoneNotExist};
    // With 0 in place of an account, since whoever logs in is still on another account; Login
    // passes the same 0 to TakeCode.
    SendCode(standIn, codes.login, request.Phone, 0);
    return {.Result = true};
}

// Tries a mailed password and, when it fits, makes it the account's own. A wrong or late one
// changes nothing, so a typing error does not use it up.
bool TakeRecoveryPassword(StandIn& standIn, const Account& account, const QString& password)
{
    Credentials& saved = Saved(standIn);
    if (!saved.RecoveryPasswords.Contains(account.ID))
        return false;
    const bool fresh = Clock::Instance->UtcNow() < saved.RecoveryExpiry.Value(account.ID).ToQDateTime();
    if (!fresh || !Matches(saved.RecoveryPasswords.Value(account.ID), password))
        return false;
    // Both entries go, so that the password is no longer a recovery password with an end to it.
    // The line after them overwrites the old password, which stops working here and not when the
    // mail was sent.
    std::erase_if(saved.RecoveryPasswords.Edit(), [&](const auto& entry) { return entry.first == account.ID; });
    std::erase_if(saved.RecoveryExpiry.Edit(), [&](const auto& entry) { return entry.first == account.ID; });
    saved.Passwords.Set(account.ID, Salted(password));
    return true;
}

// Moves a device, and the connection it asks on, from the account it has now to the one it proves
// to own. Accounts are not merged: the earlier one is left as it was.
NimboLoginRes Login(StandIn& standIn, Codes& codes, Client& client, const NimboLoginReq& request)
{
    const Account& asker = standIn.accounts.Of(client);
    // The device must be the one on which the asking account is signed in, or a client could sign
    // another player's device in to an account of its choice.
    if (request.DeviceID.isEmpty() || standIn.accounts.SignedInOn(request.DeviceID) != asker.ID)
        throw Refusal("A device logs in only itself");

    Account* account = nullptr;
    switch (request.RegistrationType) {
    case RegistrationType::Phone:
        account = FindByPhone(standIn, request.Phone);
        if (!account)
            return {.Error = LoginErrors::AccoutnNotFound};
        if (account->Deleted)
            return {.Error = LoginErrors::AccountIsDeleted};
        // Taken after the checks above, so that a login to a deleted account does not use up the
        // code.
        if (!TakeCode(codes.login, request.Phone, request.Token, 0))
            return {.Error = LoginErrors::WrongToken};
        break;
    case RegistrationType::UsernamePassword:
        account = FindByUsername(standIn, request.Username);
        if (!account)
            return {.Error = LoginErrors::AccoutnNotFound};
        if (account->Deleted)
            return {.Error = LoginErrors::AccountIsDeleted};
        // The usual password is tried first, so logging in with it leaves a mailed one waiting
        // until its hour is over.
        if (!HasPassword(standIn, *account, request.Password)
            && !TakeRecoveryPassword(standIn, *account, request.Password))
            return {.Error = LoginErrors::WrongPassword};
        break;
    default:
        throw Refusal("Login takes a phone or a user name");
    }

    // SignIn changes the account for the device, and the next line for this open connection.
    // Without the second, later requests on it would still act for the earlier account.
    standIn.accounts.SignIn(request.DeviceID, account->ID);
    client.accountId = account->ID;
    return {.Result = true, .UserInfo = *account};
}

ForgetPasswordRes Recover(StandIn& standIn, Client& client, const ForgetPasswordReq& request)
{
    standIn.accounts.Of(client);
    if (request.Username.trimmed().isEmpty())
        return {.Error = ForgetPasswordErrors::UsernameIsNull};
    const Account* byMail = FindByEmail(standIn, request.Email.trimmed());
    if (!byMail)
        return {.Error = ForgetPasswordErrors::EmailNotFound};
    // The address alone is not enough: the user name must belong to the same account, in upper or
    // lower case.
    if (!SameName(byMail->Username, request.Username.trimmed()) || byMail->Deleted)
        return {.Error = ForgetPasswordErrors::NotMatchUsernameAndEmail};

    QString password;
    for (int i = 0; i < 10; ++i)
        password += QChar("abcdefghjkmnpqrstuvwxyz23456789"[Random::Instance->Range(0, 31)]);
    Credentials& saved = Saved(standIn);
    // Only the salted digest is kept; the password itself goes out in the mail. There is one entry
    // for each account, so a second request makes the first mail's password useless.
    saved.RecoveryPasswords.Set(byMail->ID, Salted(password));
    saved.RecoveryExpiry.Set(byMail->ID, DateTime::From(Clock::Instance->UtcNow().addSecs(RecoveryHours * 3600)));
    // MailedPassword finds the password by the words "the password" before it, so they must stay
    // in the text. Both values go into a single arg call, which leaves a "%2" inside a user name
    // alone.
    Outbox::Of(standIn).Mail(byMail->Email, "Pimora password",
                             QString("Hello %1,\n\nLog in once with the password %2 within the hour; it then becomes "
                                     "your password. Your old password keeps working until then.\n")
                                 .arg(byMail->Username, password));
    return {.Result = true};
}

// Pays each registered account once. An account that came by invitation gets the invitation reward
// on top of the registration reward.
ClaimRegistrationRewardRes ClaimRegistration(StandIn& standIn, Client& client, const ClaimRegistrationRewardReq&)
{
    Account& account = standIn.accounts.Of(client);
    List<int>& paid = Saved(standIn).RegistrationRewardsPaid;
    if (!account.IsVerified || std::ranges::find(paid, account.ID) != paid.end())
        throw Refusal("No registration reward waits");
    // Noted before anything is credited, so a repeated claim is refused above.
    paid.Edit().push_back(account.ID);

    const bool invited = TakeOwnInvitationReward(standIn, account);
    if (invited)
        Credit(account, *standIn.configs.InvitationReward);
    Credit(account, *standIn.configs.RegistrationInfo.RegistrationReward);
    return {.HasInviteCode = invited};
}

// The phone's side of the network, for the app's local text-message port: a post of {"to": a number, "since":
// milliseconds since the epoch} answers the texts sent to that number since then, oldest first. Only the holder of the
// key that the stand-in makes up at each start reads them.
WebReply Texts(StandIn& standIn, const QByteArray& key, const WebRequest& request)
{
    // The header must carry the whole "key=" text; a request without it learns nothing but the
    // 401.
    if (request.headers.value("authorization") != "key=" + key)
        return {.status = 401};
    const QJsonObject asked = QJsonDocument::fromJson(request.body).object();
    const QString phone = asked["to"].toString();
    // The time is read as a string of digits. Anything else becomes 0, the epoch, and lets through
    // all the texts sent to the number.
    const QDateTime since = QDateTime::fromMSecsSinceEpoch(asked["since"].toString().toLongLong(), Qt::UTC);
    QJsonArray texts;
    for (const SentText& text : Outbox::Of(standIn).TextsTo(phone)) {
        // A text sent at exactly `since` is included, so a caller that asks again from its last
        // text's time gets that one twice.
        if (text.sent >= since)
            texts.append(QJsonObject{{"number", text.number}, {"body", text.body}});
    }
    return {.body = QJsonDocument(texts).toJson(QJsonDocument::Compact)};
}

} // namespace

// Overwrites the account's password but leaves a mailed recovery password standing.
void SetPassword(StandIn& standIn, const Account& account, const QString& password)
{
    Saved(standIn).Passwords.Set(account.ID, Salted(password));
}

// Knows only the usual password; a recovery password that is still waiting gives false here.
bool HasPassword(StandIn& standIn, const Account& account, const QString& password)
{
    return Matches(Saved(standIn).Passwords.Value(account.ID), password);
}

// Makes a registered account without going through Register: no code, no check that the name is
// free, and no nickname set. The caller picks a name that is not in use.
Account& CreateWithPassword(StandIn& standIn, const QString& username, const QString& password)
{
    Account& account = standIn.accounts.Create();
    account.Username = username;
    account.IsVerified = true;
    SetPassword(standIn, account, password);
    return account;
}

// Reads the password out of the last mail to the address, by the wording that Recover gives it.
// Empty when there is no mail or the mail holds no password.
QString MailedPassword(StandIn& standIn, const QString& address)
{
    static const QRegularExpression password("the password (\\w+)");
    const auto mail = Outbox::Of(standIn).LastMailTo(address);
    return mail ? password.match(mail->body).captured(1) : QString();
}

Account* FindByPhone(StandIn& standIn, const QString& phone)
{
    // The number must be equal to the last digit. Without the test for an empty one, an account
    // with no phone would be found by an empty request.
    return FindBy(standIn, [&](const Account& account) { return !phone.isEmpty() && account.Phone == phone; });
}

Account* FindByUsername(StandIn& standIn, const QString& username)
{
    return FindBy(standIn, [&](const Account& account) { return SameName(account.Username, username.trimmed()); });
}

Account* FindByEmail(StandIn& standIn, const QString& email)
{
    return FindBy(standIn, [&](const Account& account) { return SameName(account.Email, email.trimmed()); });
}

// Registers the handlers for registration, login, recovery and the reward at the hub, and the
// phone's text messages at the web server.
void ServeAccount(StandIn& standIn)
{
    // Shared by the four handlers below, which keep it alive after this function returns. Register
    // and Login have to see the codes that the other two have sent.
    auto codes = std::make_shared<Codes>();
    FramedServer& hub = standIn.hub;
    hub.On<RegisterPhoneNumberReq>([&standIn, codes](Client& client, const RegisterPhoneNumberReq& request) {
        return RegisterPhone(standIn, *codes, client, request);
    });
    hub.On<RegisterAccountReq>([&standIn, codes](Client& client, const RegisterAccountReq& request) {
        return Register(standIn, *codes, client, request);
    });
    hub.On<GetTokenByPhoneReq>([&standIn, codes](Client& client, const GetTokenByPhoneReq& request) {
        return AskLoginCode(standIn, *codes, client, request);
    });
    hub.On<NimboLoginReq>([&standIn, codes](Client& client, const NimboLoginReq& request) {
        return Login(standIn, *codes, client, request);
    });
    // bind_front copies what it is given, and a StandIn cannot be copied, hence the std::ref.
    hub.On<ForgetPasswordReq>(std::bind_front(Recover, std::ref(standIn)));
    hub.On<ClaimRegistrationRewardReq>(std::bind_front(ClaimRegistration, std::ref(standIn)));

    const QString textsPath = "/phone/texts";
    // Thirty-two hexadecimal digits. The handler gets its own copy, and the settings give the app
    // the same key, so both must come from this one value.
    const QByteArray key = QUuid::createUuid().toByteArray(QUuid::Id128);
    standIn.web.On(textsPath, std::bind_front(Texts, std::ref(standIn), key));
    standIn.settings["PhoneTextsUrl"] = standIn.web.Url(textsPath);
    standIn.settings["PhoneTextsKey"] = QString(key);
}

} // namespace standin
