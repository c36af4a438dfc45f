#pragma once

#include <QString>

#include <vector>

namespace standin {

class StandIn;

// An account of the made-up Google that the stand-in plays: what its account picker offers.
struct GoogleAccount {
    QString givenName;
    QString email;
};

std::vector<GoogleAccount> GoogleAccounts();

} // namespace standin
