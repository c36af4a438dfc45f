#pragma once

#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// What proves who a registered player is, besides a phone. Passwords are kept only as salted digests.
void SetPassword(StandIn& standIn, const Account& account, const QString& password);
bool HasPassword(StandIn& standIn, const Account& account, const QString& password);
// A new registered account with this user name and password.
Account& CreateWithPassword(StandIn& standIn, const QString& username, const QString& password);
// The password that the last recovery mail to this address gave, or an empty text.
QString MailedPassword(StandIn& standIn, const QString& address);

// The account registered with this phone number, this user name or this e-mail address, deleted ones included.
Account* FindByPhone(StandIn& standIn, const QString& phone);
Account* FindByUsername(StandIn& standIn, const QString& username);
Account* FindByEmail(StandIn& standIn, const QString& email);

} // namespace standin
