#pragma once

#include "messages/hub/Configuration.h"
#include "messages/hub/Players.h"

#include <map>

namespace standin {

class Client;
class Store;

using Account = nimbo::LongerUserInfo;

// What other players see of an account.
nimbo::ShortUserInfo CardOf(const Account& account);

// Every player's account, and which device is signed in to which. An account stays where it is for as long as the
// stand-in lives, and can be edited in place.
class Accounts {
public:
    Accounts(Store& store, const nimbo::GameConfigs& configs, Account pattern);

    Account* Find(int id);
    Account& Of(const Client& client);          // throws Refusal when the client has not authenticated
    Account& OfDevice(const QString& deviceId); // a device that is new gets a new account
    std::vector<Account*> All();
    // Whether an account other than `exceptId` goes by the nickname, in any case of its letters.
    bool NicknameTaken(const QString& nickname, int exceptId = 0);

    // A guest with a nickname of its own, an avatar and the configuration's first wallet, on no device.
    Account& Create();
    void SignIn(const QString& deviceId, int accountId);
    int SignedInOn(const QString& deviceId) const; // the account's ID, or 0
    // The device starts again as a new guest at its next authentication; the account stays.
    void SignOut(const QString& deviceId);
    void SignOutEverywhere(int accountId);

    // The account of a made-up player, made from its card the first time that it is asked for and then kept for as
    // long as the stand-in lives, unsaved: its level and VIP are the card's, and it is on no device.
    Account& OfRegular(const nimbo::ShortUserInfo& card);
    Account* FindRegular(int id);

    Account newcomer; // what every new account starts from

private:
    struct Saved;

    Saved& m_saved;
    const nimbo::GameConfigs& m_configs;
    std::map<int, Account> m_regulars;
};

} // namespace standin
