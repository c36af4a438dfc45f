#pragma once

#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// What proves who a registered player is, besides a phone. Passwords are kept only as salted digests.
void SetPassword(StandIn& standIn, const Account& account, const QString& password);
bool HasPassword(StandIn& standIn, const Account& account, const QString& password);

// The account registered with this phone number, this user name or this e-mail address, deleted ones included.
Account* FindByPhone(StandIn& standIn, const QString& phone);
Account* FindByUsername(StandIn& standIn, const QString& username);
Account* FindByEmail(StandIn& standIn, const QString& email);

} // namespace standin
