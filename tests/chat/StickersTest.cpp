/*
 * Covers the sticker window: the order of its tabs, its grid, and buying a locked pack with coins.
 * The fixture replaces the configured packs and sets the player's coins, then opens the window
 * from a chat. A purchase passes a local check of the coins, goes to the hub as a claim, and
 * changes coins, ownership and tabs only when the hub accepts it. The tests therefore look at the
 * screen, the claims received and the player's resources together.
 */
#include "appdriver/ChatFixture.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Session.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;
using testing::Contains;

namespace {

constexpr int Price = 50;

// A price of 0 leaves the pack without a cost, so it is usable from the start; a positive price
// locks it until the player owns it.
StickerPack Pack(int id, const QString& name, int price = 0)
{
    StickerPack pack{.ID = id, .NameEn = name, .TabIconURL = "tab.svg"};
    pack.LocalisedName = LocaliseString{.Fa = name, .En = name};
    for (const QString sticker : {"smile", "wink", "hug"})
        pack.Stickers.Edit().push_back(Sticker{{.FileName = sticker + ".svg"}, sticker});
    if (price > 0)
        pack.Cost = CostInfo{{.Coin = price}};
    return pack;
}

struct Stickers : ChatWindowsFixture {
    // In place of the stand-in's own.
    void Packs(std::initializer_list<StickerPack> packs)
    {
        auto& configured = standIn.configs.StickerPacks.Edit();
        configured.clear();
        for (const StickerPack& pack : packs)
            configured.push_back(pack);
    }

    // Lists the tab names as shown and marks the selected one, as in "A (on)", so that order and
    // selection are compared in one go.
    QStringList Tabs()
    {
        QStringList tabs;
        for (int index = 0; index < app.Count("toggle"); ++index) {
            const QString tab = QString("toggle[%1]").arg(index);
            tabs << app.Property(tab, "text").toString() + (app.Property(tab, "checked").toBool() ? " (on)" : "");
        }
        return tabs;
    }

    // Opens the locked pack "Animals" in a chat of this kind, with so many coins.
    ChatPanel* OpenLockedPack(int coins, ChatType type = ChatType::FRIEND)
    {
        // The free pack comes first, which makes the locked one toggle[1]. Packs and coins are set
        // before the chat opens.
        Packs({Pack(1, "Basics"), Pack(2, "Animals", Price)});
        Player().Resource.Edit().Coin = coins;
        ChatPanel* chat = OpenChat(type);
        OpenStickers(chat);
        app.Tap("toggle[1]");
        engine.Settle();
        return chat;
    }

    // Tells a purchase stopped in the app, which leaves this at 0, from one that the hub refused.
    int Claims() const { return static_cast<int>(hub.Received<ClaimStickerPackReq>().size()); }
};

} // namespace

TEST_F(Stickers, UsablePacksComeFirstAndLockedOnesByTheirIdsHighestFirst)
{
    // A is free and C (9) is owned, so these two lead. B (2) and D (7) stay locked and follow with
    // the higher id first, which gives A, C, D, B.
    Packs({Pack(5, "A"), Pack(2, "B", Price), Pack(9, "C", Price), Pack(7, "D", Price)});
    Player().Resource.Edit().OwnedStickerPacks = {9};
    OpenStickers(OpenChat(ChatType::FRIEND));

    EXPECT_EQ(Tabs(), QStringList({"A (on)", "C", "D", "B"}));
    EXPECT_EQ(app.Count("stickerItemsParent/button"), 3);
    EXPECT_FALSE(app.Shows("lockPanel"));

    app.Tap("toggle[2]");
    engine.Settle();
    EXPECT_EQ(Tabs(), QStringList({"A", "C", "D (on)", "B"}));
    ASSERT_TRUE(app.Shows("lockPanel"));
    EXPECT_EQ(app.TextOf("priceText"), Texts::Number(Price));
    EXPECT_EQ(app.TextOf("purchaseButton"), "خرید");

    // C has a price too, but being owned it shows no lock.
    app.Tap("toggle[1]");
    engine.Settle();
    EXPECT_FALSE(app.Shows("lockPanel"));
}

TEST_F(Stickers, EmojiHaveADenserGridAndAGameChatKeepsItsOwn)
{
    const struct {
        QString pack;
        ChatType chat;
        int columns;
        int cell;
    } grids[] = {
        {"EmojiFaces", ChatType::FRIEND, 9, 90},
        {"Animals", ChatType::GROUP, 5, 170},
        {"EmojiFaces", ChatType::GAMEPLAY, 7, 120},
    };
    EnterMainScene();
    for (const auto& row : grids) {
        NetworkManager::Configs.Edit().Configs.Edit().StickerPacks = {Pack(1, row.pack)};
        OpenStickers(OpenChat(row.chat));
        const int cell = app.Property("stickerItemsParent", "cellWidth").toInt();
        EXPECT_EQ(cell, row.cell) << row.pack.toStdString() << int(row.chat);
        // Whole-number division gives the columns that fit: with cells of 90, a width from 810 to
        // 899 counts as 9.
        EXPECT_EQ(app.Property("stickerItemsParent", "width").toInt() / cell, row.columns);
        // Closed so that the next row opens the stickers anew, with its own pack and kind of chat.
        UI_Manager::Instance->CloseWindow(WindowType::ChatStickers);
    }
}

TEST_F(Stickers, WithTooFewCoinsTheLockedPackIsNotAskedFor)
{
    // 49 coins against a price of 50, the nearest amount that must still be refused.
    OpenLockedPack(Price - 1);
    app.Tap("purchaseButton");
    EXPECT_TRUE(ShowsToast("Not_Enough_Coin"));
    EXPECT_EQ(Claims(), 0);
    EXPECT_TRUE(app.Shows("lockPanel"));
}

TEST_F(Stickers, BesideAGameTheBuyButtonSaysThatCoinsAreMissing)
{
    OpenLockedPack(Price - 1, ChatType::GAMEPLAY);
    app.Tap("purchaseButton");
    engine.Settle();
    // Beside a game the button itself carries the message and takes no more taps.
    EXPECT_EQ(app.TextOf("purchaseButton"), Texts::Get("Not_Enough_Coin"));
    EXPECT_FALSE(app.IsEnabled("purchaseButton"));
    EXPECT_EQ(Claims(), 0);
}

TEST_F(Stickers, ARefusedPurchaseSaysWhyAndChangesNothing)
{
    const struct {
        ClaimStickerError error;
        QString toast;
    } refusals[] = {
        {ClaimStickerError::OwnedAlready, "Already_Purchased"},
        {ClaimStickerError::InvalidStickerPack, "Error"},
        {ClaimStickerError::NotEnoughCoin, "Not_Enough_Coin"},
        {ClaimStickerError::Ok, ""},
    };
    OpenLockedPack(1000);
    for (const auto& row : refusals) {
        // Result is false in every row, so even the one whose error is Ok counts as a refusal.
        hub.Answer<ClaimStickerPackReq>(ClaimStickerPackRes{.Result = false, .Error = row.error});
        app.Tap("purchaseButton");
        engine.Settle();
        EXPECT_TRUE(ShowsToast(row.toast)) << row.toast.toStdString();
        // Gives the toast time to go, so that the next row does not find the old one.
        engine.Advance(5s);
    }
    // One claim for each of the four rows shows that the button can be used again after a refusal.
    EXPECT_EQ(Claims(), 4);
    EXPECT_EQ(hub.Received<ClaimStickerPackReq>().back().ID, 2);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(ResourceManager::instance->HasStickerPack(2));
    EXPECT_TRUE(app.Shows("lockPanel"));
}

TEST_F(Stickers, ABoughtPackOpensAtOnceAndItsStickersGoIntoTheChat)
{
    ChatPanel* chat = OpenLockedPack(1000);
    hub.Answer<ClaimStickerPackReq>(ClaimStickerPackRes{.Result = true});
    app.Tap("purchaseButton");
    engine.Settle();

    EXPECT_FALSE(app.Shows("lockPanel"));
    // 1000 coins less the price of 50 leave 950, and the analytics flow records the same 50 as
    // spent.
    EXPECT_EQ(Coins(), 1000 - Price);
    EXPECT_THAT(app.Analytics().flows, Contains(QString("-%1 Coin Chat/StickerPack_Animals").arg(Price)));
    EXPECT_TRUE(ResourceManager::instance->HasStickerPack(2));
    EXPECT_EQ(Tabs(), QStringList({"Basics", "Animals (on)"}));

    // A tap on a sticker closes the window and sends its name between colons as an ordinary text;
    // "smile" is the first that Pack adds.
    app.Tap("stickerItemsParent/button[0]");
    engine.Settle();
    EXPECT_FALSE(IsOpen(WindowType::ChatStickers));
    const auto* sent = chat->LastMessage.As<chat::TextMessageInfo>();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Content, ":smile:");
}
