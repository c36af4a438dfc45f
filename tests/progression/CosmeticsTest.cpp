#include "messages/hub/Cosmetics.h"
#include "appdriver/AppTest.h"
#include "lobby/game/GameController.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "progression/shop/cosmetics/CosmeticItem.h"
#include "progression/shop/cosmetics/CosmeticItemsPanel.h"
#include "progression/shop/cosmetics/GamesCosmeticsPanel.h"
#include "shell/UI_Manager.h"
#include "standin/ScriptedClient.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

constexpr int Game = 2; // noughts and crosses
// These are the collections' own numbers, not places in the tab bar: Boards is 4, yet its tab is
// cosmeticTabButton[1].
constexpr int Marks = 1;
constexpr int Boards = 4;

// Without coins the cost stays unset, which is not the same record as a price of 0, though a card
// has to offer both for use without paying.
Record<Cosmetic> Item(int id, const QString& name, std::optional<int> coins)
{
    Cosmetic item;
    item.ID = id;
    item.FileName = name.toLower() + ".svg";
    item.ItemName = name;
    if (coins)
        item.Cost = CostInfo{{.Coin = *coins}};
    return item;
}

// The two names must differ for the tests to tell them apart: the plain one is part of the
// picture's path, and the localised one, such as "Marks fa", is the tab's text.
Record<CosmeticCollection> Collection(int typeId, const QString& name, Records<Cosmetic> items)
{
    return CosmeticCollection{.TypeID = typeId,
                              .NameEn = name,
                              .Items = std::move(items),
                              .LocalisedName = LocaliseString{.Fa = name + " fa", .En = name}};
}

// Numbers run from 1, and each item costs 100, so none is free. A count of 0 gives an empty
// collection.
Records<Cosmetic> Items(int count)
{
    std::vector<Record<Cosmetic>> items;
    for (int id = 1; id <= count; ++id)
        items.push_back(Item(id, QString("Item%1").arg(id), 100));
    return items;
}

Record<OwnedCosmetic> Owned(int typeId, int id, bool selected = false)
{
    return OwnedCosmetic{.GameID = Game, .TypeID = typeId, .ID = id, .Selected = selected};
}

// The starting goods cover the cases a card can meet: free, priced and without any price. The 1000
// coins pay for any single item here, so a test about poverty lowers them itself.
struct Cosmetics : AppTest {
    Cosmetics()
    {
        SetCollections({
            Collection(Marks, "Marks",
                       {Item(1, "Classic", 0), Item(2, "Candy", 150), Item(3, "Neon", 200), Item(4, "Plain", {})}),
            Collection(Boards, "Boards", {Item(1, "Paper", 0), Item(2, "Space", 450)}),
        });
        Player().Resource.Edit().Coin = 1000;
    }

    void SetCollections(Records<CosmeticCollection> collections, int gameId = Game)
    {
        for (auto& game : standIn.configs.Games.Edit()) {
            if (game->ID == gameId)
                game.Edit().Cosmetics = std::move(collections);
        }
    }
    // Replaces the account's whole list rather than adding to it. The tests call it before
    // EnterMainScene, so that the client starts with the same list.
    void Own(std::vector<Record<OwnedCosmetic>> owned) { Player().Resource.Edit().OwnedCosmetics = std::move(owned); }

    void Open(int gameId = Game)
    {
        UI_Manager::Instance->OpenWindow(WindowType::GameCosmetics, {GameController::GetGameDataByGameId(gameId)});
        engine.Settle();
    }
    void Close()
    {
        app.Tap("closeButton");
        engine.Settle();
    }
    // Time moves on by just half a second: enough for the reply to a claim, yet short enough for a
    // toast raised by the tap to be still on show.
    void Tap(const QString& control)
    {
        app.Tap(control);
        engine.Advance(0.5s);
    }

    // The cast is unchecked and the result dereferenced, so this is for use after the window has
    // been opened.
    static GamesCosmeticsPanel& Window()
    {
        return *static_cast<GamesCosmeticsPanel*>(UI_Manager::Instance->GetWindow(WindowType::GameCosmetics));
    }
    static bool IsOpen() { return UI_Manager::Instance->IsWindowOpen(WindowType::GameCosmetics); }
    // Builds the path of a card or of a control in it: Card(2, "purchaseButton") gives
    // "cosmeticItem[2]/purchaseButton", and Card(2) just "cosmeticItem[2]".
    static QString Card(int index, const QString& control = {})
    {
        const QString card = QString("cosmeticItem[%1]").arg(index);
        return control.isEmpty() ? card : card + '/' + control;
    }
    // The items of the grid that shows, in the order of its cards.
    QStringList Names()
    {
        QStringList names;
        for (int index = 0; index < app.Count("cosmeticItem"); ++index)
            names << app.Property(Card(index, "selectButtonOnItem"), "text").toString();
        return names;
    }
    // What each card offers: "buy 150", "use" or "in use".
    QString StateOf(int index)
    {
        // The price is asked for first, so a card that shows it counts as one to buy whatever else
        // it shows. "both" and "nothing" match no expected state, so a card with contradicting or
        // missing controls fails the comparison.
        if (app.Shows(Card(index, "purchaseButton")))
            return "buy " + app.Property(Card(index, "purchaseButton"), "text").toString();
        if (app.Shows(Card(index, "selectedImage")))
            return app.Shows(Card(index, "selectButton")) ? "both" : "in use";
        return app.Shows(Card(index, "selectButton")) ? "use" : "nothing";
    }

    static const ResourceInfo& Wallet() { return *NetworkManager::ActiveUser->Resource; }
    static std::vector<OwnedCosmetic> OwnedIn(const ResourceInfo& wallet)
    {
        std::vector<OwnedCosmetic> owned;
        for (const auto& each : wallet.OwnedCosmetics)
            owned.push_back(*each);
        return owned;
    }
    // Game, collection, item and whether it is in use, of every item owned.
    static QStringList Summary(const ResourceInfo& wallet)
    {
        QStringList summary;
        // Item 3 of the Marks, when in use, reads "2/1/3*", and without the star it is merely
        // owned. The order of the wallet is kept, so comparing two summaries compares the order
        // too.
        for (const OwnedCosmetic& each : OwnedIn(wallet))
            summary
                << QString("%1/%2/%3%4").arg(each.GameID).arg(each.TypeID).arg(each.ID).arg(each.Selected ? "*" : "");
        return summary;
    }
    void ExpectWalletsAgree()
    {
        EXPECT_EQ(Summary(Wallet()), Summary(*Player().Resource));
        EXPECT_EQ(Wallet().Coin, Player().Resource->Coin);
    }
};

TEST_F(Cosmetics, TheModesOpenTheWindowOnlyForAGameWithACollection)
{
    // Four in a row has a collection of a single item, five in a row none at all.
    SetCollections({Collection(Marks, "Marks", {Item(1, "Classic", 0)})}, 3);
    EnterMainScene();

    // A single item is enough for the button to the shop; a game without collections must not show
    // it.
    for (const auto& [gameId, offered] : {std::pair{3, true}, {4, false}}) {
        UI_Manager::Instance->OpenWindow(
            WindowType::ModeSelection, {0, GameController::GetGameDataByGameId(gameId), MatchMakingSource::Unknown, 0});
        engine.Settle();
        EXPECT_EQ(app.Shows("cosmeticsBtn"), offered) << gameId;
        app.Tap("closeButton");
        engine.Settle();
    }

    UI_Manager::Instance->OpenWindow(WindowType::ModeSelection,
                                     {0, GameController::GetGameDataByGameId(Game), MatchMakingSource::Unknown, 0});
    engine.Settle();
    Tap("cosmeticsBtn");
    ASSERT_TRUE(app.Shows("GamesCosmeticsPanel"));
    EXPECT_EQ(app.Property("gameBannerImage", "path").toString(), "NoughtsAndCrosses/banner.svg");
    EXPECT_EQ(app.Count("cosmeticTabButton"), 2);
    EXPECT_EQ(app.TextOf("cosmeticTabButton[0]"), "Marks fa");
    // The path is put together from the game's folder, the collection's plain name and the item's
    // file name.
    EXPECT_EQ(app.Property(Card(0, "itemImage"), "path").toString(), "NoughtsAndCrosses/cosmetics/Marks/classic.svg");

    // Back goes to the game's modes.
    Close();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::ModeSelection));

    // Opened with no game, it has nothing to show and stays closed.
    UI_Manager::Instance->OpenWindow(WindowType::GameCosmetics);
    engine.Settle();
    EXPECT_FALSE(IsOpen());
}

TEST_F(Cosmetics, OwnedItemsComeFirstAndEachCardOffersWhatTheWalletAllows)
{
    Own({Owned(Marks, 3), Owned(Boards, 2, true)});
    EnterMainScene();
    Open();

    // Neon is owned and moves to the front, while the others keep the order of the configuration.
    // Card indexes in these tests therefore depend on what was owned at opening.
    EXPECT_THAT(Names(), testing::ElementsAre("Neon", "Classic", "Candy", "Plain"));
    EXPECT_EQ(StateOf(0), "use");                         // owned
    EXPECT_EQ(StateOf(1), "use");                         // free
    EXPECT_EQ(StateOf(2), "buy " + Texts::Digits("150")); // priced
    EXPECT_EQ(StateOf(3), "use");                         // no price at all
    // An item without a price must leave the text empty rather than show a zero.
    EXPECT_EQ(Window().ShownGrid()->Cards()[3]->property("priceText").toString(), "");
    // The picture selects just as the button does, and only where the button shows.
    EXPECT_TRUE(app.IsEnabled(Card(0, "selectButtonOnItem")));
    EXPECT_FALSE(app.IsEnabled(Card(2, "selectButtonOnItem")));

    Tap("cosmeticTabButton[1]");
    EXPECT_THAT(Names(), testing::ElementsAre("Space", "Paper"));
    EXPECT_EQ(StateOf(0), "in use");
    // What is in use already has nothing to select, so its picture is disabled too.
    EXPECT_FALSE(app.IsEnabled(Card(0, "selectButtonOnItem")));
}

TEST_F(Cosmetics, BuyingPaysOnceAndPutsTheItemInUseInPlaceOfTheLastOne)
{
    Own({Owned(Marks, 3, true), Owned(Boards, 1, true)});
    EnterMainScene();
    Open();
    // Read from the client after entering, so that the later checks measure only what the purchase
    // takes.
    const int coins = Wallet().Coin;

    // Neon is owned and stands first, which leaves Candy at index 2 although its number is 2 as
    // well and Classic comes before it.
    Tap(Card(2, "purchaseButton")); // Candy
    ASSERT_EQ(hub.Received<ClaimCosmeticItemReq>().size(), 1);
    const ClaimCosmeticItemReq sent = hub.Received<ClaimCosmeticItemReq>()[0];
    EXPECT_EQ(std::tuple(sent.GameID, sent.TypeID, sent.ID), std::tuple(Game, Marks, 2));
    EXPECT_EQ(Wallet().Coin, coins - 150);
    EXPECT_TRUE(app.Analytics().flows.contains("-150 Coin Cosmetics/NoughtsAndCrosses_Marks_Candy"));
    // Neon loses its star because Candy is of the same collection, the board in use keeps its own,
    // and the new item goes to the end of the list.
    EXPECT_THAT(Summary(Wallet()), testing::ElementsAre("2/1/3", "2/4/1*", "2/1/2*"));
    ExpectWalletsAgree();
    // The order stays until the next opening.
    EXPECT_THAT(Names(), testing::ElementsAre("Neon", "Classic", "Candy", "Plain"));
    EXPECT_EQ(StateOf(0), "use");
    EXPECT_EQ(StateOf(2), "in use");

    // Once owned it is only selected again, and costs nothing more.
    Tap(Card(0, "selectButton"));
    Tap(Card(2, "selectButtonOnItem"));
    EXPECT_EQ(Wallet().Coin, coins - 150);
    // Still the one flow of the purchase: selecting an owned item must not be reported as
    // spending.
    EXPECT_EQ(app.Analytics().flows.filter("Cosmetics").size(), 1);
    EXPECT_THAT(Summary(Wallet()), testing::ElementsAre("2/1/3", "2/4/1*", "2/1/2*"));
    ExpectWalletsAgree();

    Reconnect();
    ExpectWalletsAgree();
}

TEST_F(Cosmetics, AFreeItemIsTakenWithoutPayingAndLeavesTheOtherCollectionAlone)
{
    Own({Owned(Marks, 3, true), Owned(Boards, 2, true)});
    EnterMainScene();
    Open();
    const int coins = Wallet().Coin;

    Tap(Card(1, "selectButton")); // Classic, free and not owned
    EXPECT_EQ(Wallet().Coin, coins);
    EXPECT_TRUE(app.Analytics().flows.filter("Cosmetics").isEmpty());
    // Taking a free item makes it owned, so a third entry appears. Only the star within its own
    // collection moves; "2/4/2*" stays.
    EXPECT_THAT(Summary(Wallet()), testing::ElementsAre("2/1/3", "2/4/2*", "2/1/1*"));
    EXPECT_EQ(StateOf(0), "use");
    EXPECT_EQ(StateOf(1), "in use");
    EXPECT_EQ(StateOf(2), "buy " + Texts::Digits("150"));
    ExpectWalletsAgree();

    Tap("cosmeticTabButton[1]");
    EXPECT_EQ(StateOf(0), "in use");
}

TEST_F(Cosmetics, TooFewCoinsAreToldBeforeSendingAndWhenTheHubRefuses)
{
    // Too little for Candy at 150, and the cheapest way to reach the refusal made by the client
    // itself.
    Player().Resource.Edit().Coin = 100;
    EnterMainScene();
    Open();

    // Nothing is owned here, so the cards follow the configuration and Candy is at index 1, not 2.
    Tap(Card(1, "purchaseButton")); // Candy
    EXPECT_EQ(app.TextOf("SnackbarItem"), Texts::Get("Not_Enough_Coin"));
    EXPECT_TRUE(hub.Received<ClaimCosmeticItemReq>().empty());

    // One scripted answer of the hub, and whether the player is to be told of it. The null reply
    // stands for a claim that gets no usable answer.
    struct Refusal {
        Union<Message> reply;
        bool toast;
    };
    for (const Refusal& refusal : {
             Refusal{ClaimCosmeticItemRes{.Error = ClaimCosmeticItemError::NotEnoughCoin}, true},
             Refusal{ClaimCosmeticItemRes{.Error = ClaimCosmeticItemError::InvalidCosmeticItem}, false},
             Refusal{nullptr, false},
         }) {
        // Without this wait a toast from the step before would still be showing and would be taken
        // for the answer to this claim.
        engine.Advance(5s); // the last toast goes
        hub.Answer<ClaimCosmeticItemReq>(refusal.reply);
        // The item is free, so the client's own check of the coins lets the claim through and the
        // scripted refusal is what gets tested.
        Tap(Card(0, "selectButton")); // Classic, free
        EXPECT_EQ(app.Shows("SnackbarItem"), refusal.toast);
        EXPECT_FALSE(app.Shows("loadingObject"));
        // A refused item must be offered again just as before, with no trace of it in the wallet.
        EXPECT_EQ(StateOf(0), "use");
        EXPECT_TRUE(Wallet().OwnedCosmetics.empty());
    }
    // One claim for each of the three refusals; the tap on Candy sent none.
    EXPECT_EQ(hub.Received<ClaimCosmeticItemReq>().size(), 3);
    EXPECT_EQ(Wallet().Coin, 100);
}

TEST_F(Cosmetics, TheStandInSellsOnlyListedItemsToThoseWhoCanPay)
{
    standin::ScriptedClient rival(standIn, "another-device");
    standin::Account& account = standIn.accounts.OfDevice("another-device");
    account.Resource.Edit().Coin = 100;
    const auto claim = [&](int typeId, int id) {
        return rival.Ask<ClaimCosmeticItemRes>(ClaimCosmeticItemReq{.GameID = Game, .TypeID = typeId, .ID = id});
    };

    EXPECT_EQ(claim(Marks, 2)->Error, ClaimCosmeticItemError::NotEnoughCoin);
    EXPECT_EQ(claim(Marks, 9)->Error, ClaimCosmeticItemError::InvalidCosmeticItem);
    EXPECT_EQ(claim(3, 1)->Error, ClaimCosmeticItemError::InvalidCosmeticItem); // no such collection
    EXPECT_TRUE(account.Resource->OwnedCosmetics.empty());
    EXPECT_EQ(account.Resource->Coin, 100);

    account.Resource.Edit().Coin = 200;
    EXPECT_TRUE(claim(Marks, 2)->Result);
    EXPECT_TRUE(claim(Marks, 1)->Result); // free
    EXPECT_TRUE(claim(Marks, 2)->Result); // owned, and not paid again
    // The last claim, for an item owned already, puts the star back on Candy but does not move it
    // in the list. Of the 200 coins only its 150 were taken, once.
    EXPECT_THAT(Summary(*account.Resource), testing::ElementsAre("2/1/2*", "2/1/1"));
    EXPECT_EQ(account.Resource->Coin, 50);
}

TEST_F(Cosmetics, TheWindowOpensOnTheFirstCollectionThatOffersAChoice)
{
    // The sizes give one collection each, in order, and the other two members say what the window
    // must show for them.
    struct Case {
        std::vector<int> sizes;
        int tabs; // shown, 0 when the bar is hidden
        int shownCards;
    };
    // With sizes 1 and 5 only the second offers a choice, so its five cards show and no tabs are
    // needed. With 3 and 4 both do, so there are two tabs and the first one's three cards.
    for (const Case& each : {
             Case{{1, 5}, 0, 5},
             Case{{3, 4}, 2, 3},
             Case{{1, 1}, 0, 1},
             Case{{0}, 0, 0},
         }) {
        std::vector<Record<CosmeticCollection>> collections;
        for (const int size : each.sizes) {
            const int type = static_cast<int>(collections.size()) + 1;
            collections.push_back(Collection(type, QString("Set%1").arg(type), Items(size)));
        }
        SetCollections(collections);
        // The first case starts the app, and the later ones find it running.
        if (!IsInMainScene())
            EnterMainScene();
        else
            Reconnect(); // for the new configuration
        Open();
        // The bar is asked for first, because buttons are to be counted only while it shows; a
        // hidden bar counts as 0.
        EXPECT_EQ(app.Shows("cosmeticTabButtonsParent") ? app.Count("cosmeticTabButton") : 0, each.tabs)
            << each.sizes.size();
        EXPECT_EQ(app.Count("cosmeticItem"), each.shownCards) << each.sizes.size();
        EXPECT_EQ(app.Shows("emptyState"), each.shownCards == 0);
        // A grid with cards makes no empty look to hide.
        EXPECT_EQ(app.CountMade("GamesCosmeticsPanel", "emptyState"), each.shownCards == 0 ? 1 : 0)
            << each.sizes.size();
        Close();
    }
}

TEST_F(Cosmetics, AReopeningForFewerItemsLeavesTheSurplusCardsUnused)
{
    // The first grid goes from six items down to two between the games, while the second grows
    // from two to three.
    SetCollections({Collection(Marks, "Marks", Items(6)), Collection(Boards, "Boards", Items(2))});
    SetCollections({Collection(Marks, "Marks", Items(2)), Collection(Boards, "Boards", Items(3))}, 3);
    EnterMainScene();
    Open();
    ASSERT_EQ(Window().ShownGrid()->Cards().size(), 6);
    EXPECT_THAT(Names(), testing::ElementsAre("Item1", "Item2", "Item3", "Item4", "Item5", "Item6"));
    Close();

    Open(3);
    // Cards() must give just the two in use, not the six that the first opening needed.
    EXPECT_EQ(Window().ShownGrid()->Cards().size(), 2);
    EXPECT_EQ(app.Count("cosmeticItem"), 2);
    EXPECT_EQ(Window().ItemsPanels().size(), 2);
    // The grid shown is again the first of the two panels, so the opening starts from the first
    // tab.
    EXPECT_EQ(Window().ShownGrid(), Window().ItemsPanels()[0]);
}

} // namespace
