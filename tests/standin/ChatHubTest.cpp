// What the hub answers about chat: public groups, sticker packs, and rooms opened from a chat.

#include "driver/TestEngine.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "messages/hub/Shop.h"
#include "standin/ScriptedClient.h"
#include "standin/StandIn.h"

#include <gmock/gmock.h>

using namespace nimbo;
using namespace standin;
using testing::IsEmpty;

namespace {

constexpr int FreePack = 1;
constexpr int PaidPack = 2; // 250 coins
constexpr int FourInARow = 3;

class ChatHubTest : public testing::Test {
protected:
    Account& AccountOf(const ScriptedClient& client) { return *standIn.accounts.Find(client.User().ID); }

    TestEngine engine;
    StandIn standIn;
};

TEST_F(ChatHubTest, AStickerPackIsBoughtOnceWithCoinsThatThePlayerHas)
{
    struct Row {
        int pack;
        int coins;
        std::vector<int> owned;
        ClaimStickerError error;
        int coinsAfter;
        std::vector<int> ownedAfter;
    };
    // The price is tested on both sides: 250 coins buy the pack and leave 0, while 249 are refused
    // and stay 249. A refusal, for whatever reason, leaves both coins and packs as they were, and
    // a bought pack goes after those already owned.
    const Row rows[] = {
        {PaidPack, 300, {}, ClaimStickerError::Ok, 50, {PaidPack}},
        {PaidPack, 250, {FreePack}, ClaimStickerError::Ok, 0, {FreePack, PaidPack}},
        {PaidPack, 300, {PaidPack}, ClaimStickerError::OwnedAlready, 300, {PaidPack}},
        {PaidPack, 249, {}, ClaimStickerError::NotEnoughCoin, 249, {}},
        {99, 300, {}, ClaimStickerError::InvalidStickerPack, 300, {}},
    };
    int number = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(number);
        // A new device name for each row gives it an account of its own, so no row inherits coins
        // or packs. The trace above is taken before the increment: the row traced as 0 plays on
        // "device 1".
        ScriptedClient player(standIn, QString("device %1").arg(++number));
        ResourceInfo& wallet = AccountOf(player).Resource.Edit();
        wallet.Coin = row.coins;
        wallet.OwnedStickerPacks = row.owned;

        const auto reply = player.Ask<ClaimStickerPackRes>(ClaimStickerPackReq{.ID = row.pack});
        EXPECT_EQ(reply->Result, row.error == ClaimStickerError::Ok);
        EXPECT_EQ(reply->Error, row.error);

        // Asks the hub for the wallet instead of reading the account, so the check covers what a
        // player would be told.
        const auto after = player.Ask<GetUserResourceRes>(GetUserResourceReq{})->Resource;
        EXPECT_EQ(after->Coin, row.coinsAfter);
        EXPECT_EQ(std::vector(after->OwnedStickerPacks.begin(), after->OwnedStickerPacks.end()), row.ownedAfter);
    }
}

TEST_F(ChatHubTest, APublicGroupLetsAPlayerWriteUntilTheStandInSaysOtherwise)
{
    ScriptedClient player(standIn, "player");
    // Enters afresh on each call, so the same player sees the change to `publicGroupEntry` made
    // between two calls.
    const auto enter = [&] { return player.Ask<EnteredPublicGroupRes>(EnteredPublicGroupReq{.GroupID = 1}); };
    const auto usual = enter();
    EXPECT_TRUE(usual->ChatIsEnabled);
    EXPECT_FALSE(usual->VipButton);
    EXPECT_FALSE(usual->AdWatchButton);

    // Replaces the whole entry; `VipButton` is not named and so stays false.
    standIn.publicGroupEntry = {.ChatIsEnabled = false, .ErrorMessage = "VIP only", .AdWatchButton = true};
    const auto refused = enter();
    EXPECT_FALSE(refused->ChatIsEnabled);
    EXPECT_EQ(refused->ErrorMessage, "VIP only");
    EXPECT_FALSE(refused->VipButton);
    EXPECT_TRUE(refused->AdWatchButton);

    EXPECT_TRUE(player.Ask<VideoAdWatchedRes>(VideoAdWatchedReq{})->Result);
    EXPECT_TRUE(player.Ask<ExitedPublicGroupRes>(ExitedPublicGroupReq{.GroupID = 1}));
    EXPECT_EQ(standIn.hub.Received<EnteredPublicGroupReq>().at(0).GroupID, 1);

    // Made from the hub alone, without a device name, this client gets no reply to either request,
    // where the player above got one to both.
    ScriptedClient stranger(standIn.hub);
    EXPECT_FALSE(stranger.Ask<EnteredPublicGroupRes>(EnteredPublicGroupReq{.GroupID = 1}));
    EXPECT_FALSE(stranger.Ask<VideoAdWatchedRes>(VideoAdWatchedReq{}));
}

TEST_F(ChatHubTest, ARoomFromAChatCanBeMadeToNeedVip)
{
    ScriptedClient player(standIn, "player");
    const CreateRoomReq request{
        .GameID = FourInARow, .GroupID = 9, .GameMode = GameMode::Friendly, .Capacity = 4, .RoomTypeID = 1};

    standIn.rooms.chatRoomsNeedVip = true;
    const auto refused = player.Ask<CreateRoomRes>(request);
    EXPECT_EQ(refused->Error, AddToRoomError::VipAccountNeeded);
    EXPECT_FALSE(refused->Info);
    // A refused request must not leave a room behind.
    EXPECT_THAT(standIn.rooms.All(), IsEmpty());

    // The very same request now succeeds, so the account's VIP time alone makes the difference.
    AccountOf(player).Resource.Edit().VIPAccountDuration = 3600;
    const auto made = player.Ask<CreateRoomRes>(request);
    EXPECT_EQ(made->Error, AddToRoomError::Ok);
    EXPECT_EQ(made->Info->Capacity, 4);
    EXPECT_EQ(made->Info->GroupID, 9);
    EXPECT_EQ(made->MatchmakingRemainTime, 100);

    // With the rule off, a player without VIP time gets a room again, which shows that the refusal
    // came from the switch.
    standIn.rooms.chatRoomsNeedVip = false;
    AccountOf(player).Resource.Edit().VIPAccountDuration = 0;
    EXPECT_EQ(player.Ask<CreateRoomRes>(request)->Error, AddToRoomError::Ok);
    EXPECT_EQ(standIn.rooms.LastOf(player.User().ID).terms.Capacity, 4);
}

} // namespace
