/*
 * Creates player accounts, finds them by ID, and ties devices to them through a saved map from a
 * device's digest to an account ID. OfDevice is the way in for a device: it looks up the digest,
 * and when that leads to no account it creates one and signs the device in. Create numbers
 * accounts by how many are saved already. Made-up players live in a separate map in memory, so
 * Find, All and NicknameTaken do not see them.
 */
#include "standin/state/Accounts.h"

#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "standin/families/Levels.h"
#include "standin/net/FramedServer.h"
#include "standin/state/Store.h"

#include <QCryptographicHash>

namespace standin {
namespace {

// IDs start well above 0, since 0 is what SignedInOn gives for a device without an account.
constexpr int FirstId = 1001;

// A nickname is the animal of an avatar that needs no VIP, and a kind word for it.
constexpr std::array Animals{"روباه", "پیشی", "جغد", "خرسی", "خرگوش", "قورباغه"};
// Seven traits and six animals share no factor, so counting through both at once gives 42
// different pairs before the first comes round again. Account number 8, for example, gets animal 2
// and trait 1.
constexpr std::array Traits{"زرنگ", "شاد", "دانا", "شجاع", "بازیگوش", "خندان", "مهربون"};

// A device's identifier is all that it takes to sign in, so it is not saved as it is.
QString Digest(const QString& deviceId)
{
    return QCryptographicHash::hash(deviceId.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

nimbo::ShortUserInfo CardOf(const Account& account)
{
    // The copy keeps just the part that the two types share. Resource and CurrentXpLevel are read
    // unchecked below, so both must be set.
    nimbo::ShortUserInfo card = account;
    card.IsVip = account.Resource->IsVip();
    card.UserCurrentXpLevel = account.CurrentXpLevel->Level;
    return card;
}

struct Accounts::Saved {
    static constexpr auto FileName = "accounts.json";

    Records<Account> Users;
    Map<Text, int> Devices;

    JSON_FIELDS(Saved, Users, Devices)
};

Accounts::Accounts(Store& store, const nimbo::GameConfigs& configs, Account pattern)
    : newcomer(std::move(pattern))
    , m_saved(store.Get<Saved>())
    , m_configs(configs)
{
}

Account* Accounts::Find(int id)
{
    const std::vector<Account*> all = All();
    const auto found = std::ranges::find(all, id, &Account::ID);
    return found != all.end() ? *found : nullptr;
}

Account& Accounts::Of(const Client& client)
{
    if (Account* account = Find(client.accountId))
        return *account;
    throw Refusal("The client has not authenticated");
}

Account& Accounts::OfDevice(const QString& deviceId)
{
    // An unknown device gives 0, which is no account's ID, so Find gives null and a new account is
    // made.
    if (Account* known = Find(m_saved.Devices.Value(Digest(deviceId))))
        return *known;

    Account& account = Create();
    SignIn(deviceId, account.ID);
    return account;
}

std::vector<Account*> Accounts::All()
{
    std::vector<Account*> all;
    for (Record<Account>& account : m_saved.Users.Edit())
        all.push_back(&account.Edit());
    return all;
}

bool Accounts::NicknameTaken(const QString& nickname, int exceptId)
{
    return std::ranges::any_of(All(), [&](const Account* each) {
        return each->ID != exceptId && each->Nickname.compare(nickname, Qt::CaseInsensitive) == 0;
    });
}

Account& Accounts::Create()
{
    // Counted before the new record is added: with two accounts saved, the next gets 1001 + 2 =
    // 1003. This class removes no account, so no ID is given twice.
    const std::size_t number = m_saved.Users.size();
    const QDateTime now = Clock::Instance->UtcNow();

    Account& account = m_saved.Users.Edit().emplace_back(newcomer).Edit();
    account.ID = FirstId + static_cast<int>(number);
    account.Avatar = static_cast<int>(number % Animals.size());
    if (account.Nickname.isEmpty())
        account.Nickname = QString("%1 %2").arg(Animals[account.Avatar], Traits[number % Traits.size()]);
    // Once every pair of words is taken, the account's number tells the newcomers apart.
    const QString chosen = account.Nickname;
    // The account is in the list already, so it is left out by its ID, which must be set before
    // this. Account 1043 draws the same words as 1001 and becomes those words with 1043 after
    // them. Each try starts from the chosen name, so suffixes do not pile up.
    for (int suffix = account.ID; NicknameTaken(account.Nickname, account.ID); ++suffix)
        account.Nickname = QString("%1 %2").arg(chosen).arg(suffix);
    if (!account.Resource)
        account.Resource = *m_configs.InitialResource;
    account.InviteCode = QString("PM%1").arg(account.ID);
    account.JoinTime = DateTime::From(now);
    account.DailyRewardResetTime = DateTime::From(now.addDays(1));
    return account;
}

Account& Accounts::OfRegular(const nimbo::ShortUserInfo& card)
{
    if (Account* known = FindRegular(card.ID))
        return *known;
    // A std::map does not move its entries, so the reference stays good as more regulars are
    // added.
    Account& account = m_regulars[card.ID];
    static_cast<nimbo::ShortUserInfo&>(account) = card;
    account.IsVerified = true;
    nimbo::ResourceInfo wallet;
    // Thirty days in seconds, 2,592,000, for a VIP.
    wallet.VIPAccountDuration = card.IsVip ? 30 * 24 * 3600 : 0;
    account.Resource = wallet;
    account.CurrentXpLevel = XpLevelAt(std::max(1, card.UserCurrentXpLevel));
    // They have been about for a while: some weeks, told apart by their IDs.
    account.JoinTime = DateTime::From(Clock::Instance->UtcNow().addDays(-30 - card.ID % 90));
    return account;
}

Account* Accounts::FindRegular(int id)
{
    const auto found = m_regulars.find(id);
    return found != m_regulars.end() ? &found->second : nullptr;
}

int Accounts::SignedInOn(const QString& deviceId) const
{
    return m_saved.Devices.Value(Digest(deviceId));
}

void Accounts::SignOut(const QString& deviceId)
{
    std::erase_if(m_saved.Devices.Edit(), [&](const auto& entry) { return entry.first == Digest(deviceId); });
}

void Accounts::SignOutEverywhere(int accountId)
{
    // The map goes from device to account, and several devices may share an account, so all
    // entries are searched by value.
    std::erase_if(m_saved.Devices.Edit(), [&](const auto& entry) { return entry.second == accountId; });
}

void Accounts::SignIn(const QString& deviceId, int accountId)
{
    m_saved.Devices.Set(Digest(deviceId), accountId);
}

} // namespace standin
