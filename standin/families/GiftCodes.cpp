/*
 * Redeems gift codes: a code is looked up in a data file, checked against the codes the account
 * has already used, and its reward is credited. The used codes are kept in the store by account,
 * so one code can pay many accounts but each of them once.
 */
#include "messages/hub/Shop.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

struct Gift {
    Text Code;
    Record<RewardInfo> Reward;
    bool HasExpired{};

    JSON_FIELDS(Gift, Code, Reward, HasExpired)
};

struct UsedGiftCodes {
    static constexpr auto FileName = "used-gift-codes.json";

    Map<int, List<Text>> ByAccount;

    JSON_FIELDS(UsedGiftCodes, ByAccount)
};

SubmitGiftCodeRes Redeem(StandIn& standIn, Client& client, const SubmitGiftCodeReq& request)
{
    Account& account = standIn.accounts.Of(client);
    const auto gifts = standIn.Data<Records<Gift>>("gift-codes.json");
    const auto gift = gifts.Find([&](const auto& each) { return each->Code == request.GiftCode; });
    if (!gift)
        return {.Error = GiftCodeError::InvalidCode};
    // Comes before the look at used codes, so a player who once redeemed a code that has since
    // expired hears that it has expired.
    if (gift->HasExpired)
        return {.Error = GiftCodeError::CodeHasExpired};

    auto& usedByAccount = standIn.store.Get<UsedGiftCodes>().ByAccount;
    // This is a copy of the account's list, so the added code counts only once Set has put the
    // list back.
    List<Text> used = usedByAccount.Value(account.ID);
    if (std::ranges::count(used, gift->Code) > 0)
        return {.Error = GiftCodeError::AlreadyUsed};
    used.Edit().push_back(gift->Code);
    usedByAccount.Set(account.ID, used);

    Credit(account, *gift->Reward);
    return {.GiftCodeData = gift->Reward, .Result = true};
}

} // namespace

void ServeGiftCodes(StandIn& standIn)
{
    standIn.hub.On<SubmitGiftCodeReq>(std::bind_front(Redeem, std::ref(standIn)));
}

} // namespace standin
