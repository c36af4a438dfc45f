#pragma once

// The one place where an account gains or spends. It counts as the app does, so the two agree after every request.

#include "messages/hub/Resources.h"
#include "standin/state/Accounts.h"

namespace standin {

// What Credit has paid, while one is kept: for tests that check that every reward reached the app once.
struct Ledger {
    struct Payment {
        int accountId = 0;
        nimbo::RewardInfo reward;
        int vipBonusCoins = 0;
    };

    static inline Ledger* Instance = nullptr;

    Ledger() { Instance = this; }
    ~Ledger() { Instance = nullptr; }
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    std::vector<Payment> payments;
};

void Credit(Account& account, const nimbo::RewardInfo& reward, int vipBonusCoins = 0);

// Takes nothing from an account that cannot pay the whole price. Unlike the app's prices, it also spends gifts.
[[nodiscard]] bool Charge(Account& account, const nimbo::CostInfo& price);

} // namespace standin
