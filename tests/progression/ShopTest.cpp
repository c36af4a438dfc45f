#include "ShopFixture.h"
#include "appdriver/Reading.h"
#include "progression/shop/ShopItems.h"
#include "progression/shop/ShopPanel.h"
#include "shell/UI_Manager.h"
#include "shell/footer/ShopTabs.h"
#include "shell/time/Utility.h"
#include "ui/text/LocalizationManager.h"

#include <QQuickItem>

using namespace nimbo;

namespace {

// The fixture has an Offer of its own that hides this one, so the tests write ::Offer. An oldPrice
// of 0 means that there is no earlier price to strike out.
SpecialOffer Offer(const QString& title, int remain, int oldPrice, int vipSeconds)
{
    PurchaseItem item;
    item.SKU = "offer_" + title;
    item.Price = 49000;
    item.OldPrice = oldPrice;
    item.RewardInfo.Edit().Coin = 5000;
    item.RewardInfo.Edit().VIPAccountDuration = vipSeconds;
    return {.PurchaseItem = item, .Title = title, .RemainTime = remain};
}

struct Shop : ShopFixture {
    void OpenShop()
    {
        app.Tap("shopTabBtn");
        engine.Advance(1s);
        ASSERT_TRUE(app.Shows("ShopPanel"));
    }
    // Card("coin_1", "priceText") gives "shopItem_coin_1/priceText", the path by which the app's
    // items are found.
    QString Card(const QString& sku, const QString& control) { return "shopItem_" + sku + "/" + control; }
    // The index is the card's place on screen, counted from 0, and not anything the offer carries
    // itself.
    QString Offer(int index, const QString& control)
    {
        return QString("specialOfferInShop[%1]/%2").arg(index).arg(control);
    }
};

TEST_F(Shop, TheTabAsksOnceForOffersAndShowsThemOnTopInTheServersOrder)
{
    standIn.offers = {::Offer("A", 3600, 98000, 86399), ::Offer("B", 600, 0, 172800), ::Offer("C", 7200, 0, 0)};
    EnterMainScene();
    // Noted after the main scene is entered, so a request made during the start does not count for
    // the tab.
    const auto asked = hub.Received<GetSpecialOffersReq>().size();
    OpenShop();
    ASSERT_EQ(hub.Received<GetSpecialOffersReq>().size(), asked + 1);
    ASSERT_EQ(app.Count("specialOfferInShop"), 3);
    EXPECT_EQ(app.TextOf(Offer(0, "titleText")), "A");
    EXPECT_EQ(app.TextOf(Offer(1, "titleText")), "B");
    EXPECT_EQ(app.TextOf(Offer(2, "titleText")), "C");
    // The offers stand above the first pack.
    EXPECT_LT(app.Find(Offer(2, "titleText"))->mapToScene({}).y(), app.Find("coinsHeader")->mapToScene({}).y());
    EXPECT_EQ(app.TextOf(Offer(0, "oldPriceText")), "۹۸٬۰۰۰");
    // The second offer was made with an old price of 0, so both the text and the red line through
    // it have to stay away.
    EXPECT_FALSE(app.Shows(Offer(1, "oldPriceText")));
    EXPECT_FALSE(app.Shows(Offer(1, "oldPriceRedLine")));
    // The days read as the profile's do, and the figures are grouped as the packs' are.
    EXPECT_EQ(app.TextOf(Offer(0, "vipText")), "۰ روز VIP");
    // Whole days are counted: 172800 / 86400 gives 2, while the first offer's 86399 seconds are
    // one short of a day and give 0.
    EXPECT_EQ(app.TextOf(Offer(1, "vipText")), "۲ روز VIP");
    EXPECT_EQ(app.TextOf(Offer(0, "newPriceText")), "۴۹٬۰۰۰ تومان");
    EXPECT_EQ(app.TextOf(Offer(0, "coinText")), "۵٬۰۰۰");
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    EXPECT_EQ(app.TextOf(Offer(1, "vipText")), "VIP 2 روز");
    EXPECT_EQ(app.TextOf(Offer(0, "newPriceText")), "49,000 تومان");
    // The string alone does not tell on which side the figures are drawn when a number meets a
    // right-to-left word, so the two are compared as laid out in the item's own font.
    const QQuickItem& price = *app.Find(Offer(0, "newPriceText"));
    EXPECT_TRUE(
        StandsLeftOf(price.property("text").toString(), price.property("font").value<QFont>(), "49,000", "تومان"));
    EXPECT_EQ(app.TextOf(Offer(0, "oldPriceText")), "98,000");
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);

    // Shown again, the shop asks for nothing; the first countdown to end reloads every card, once.
    app.Tap("gameTabBtn");
    engine.Advance(1s);
    OpenShop();
    EXPECT_EQ(hub.Received<GetSpecialOffersReq>().size(), asked + 1);
    // The new answer has to be in place before the clock moves. Offer B had 600 seconds and has
    // already used some of them, so its countdown ends within the next 600, while A and C still
    // have time left.
    standIn.offers = {::Offer("D", 3600, 0, 0)};
    engine.Advance(600s);
    EXPECT_EQ(hub.Received<GetSpecialOffersReq>().size(), asked + 2);
    ASSERT_EQ(app.Count("specialOfferInShop"), 1);
    EXPECT_EQ(app.TextOf(Offer(0, "titleText")), "D");
    // Offer D still has most of its 3600 seconds, so one more minute must bring no request.
    engine.Advance(60s);
    EXPECT_EQ(hub.Received<GetSpecialOffersReq>().size(), asked + 2);
}

TEST_F(Shop, OffersThatAreAlreadyOverAskAgainOnceAndNeverInALoop)
{
    standIn.offers = {::Offer("A", 0, 0, 0), ::Offer("B", 0, 0, 0)};
    EnterMainScene();
    const auto asked = hub.Received<GetSpecialOffersReq>().size();
    OpenShop();
    engine.Advance(5s);
    // One request is for the opening and one for the offers that are over. The two ended cards
    // share that second request, and its answer, just as much over, does not start a third.
    EXPECT_EQ(hub.Received<GetSpecialOffersReq>().size(), asked + 2);
    EXPECT_EQ(app.Count("specialOfferInShop"), 2);
}

TEST_F(Shop, AMissingOffersReplyLeavesTheShopToAskAgainAtTheNextShowing)
{
    EnterMainScene();
    hub.AnswerNull<GetSpecialOffersReq>();
    const auto asked = hub.Received<GetSpecialOffersReq>().size();
    OpenShop();
    hub.Restore<GetSpecialOffersReq>();
    app.Tap("gameTabBtn");
    engine.Advance(1s);
    OpenShop();
    // The null reply did not count as an answer, so the second showing asks again. After a good
    // reply, as in the first test, it would not.
    EXPECT_EQ(hub.Received<GetSpecialOffersReq>().size(), asked + 2);
    EXPECT_EQ(app.Count("specialOfferInShop"), 0);
}

TEST_F(Shop, PacksTakeThePicturesInTurnAndACoinPackTapBuysNothing)
{
    auto& coins = standIn.configs.PurchasePackages.Edit().CoinPacks;
    coins = {CoinPack(1, 100, 1), CoinPack(2, 200, 2), CoinPack(3, 300, 3), CoinPack(4, 400, 4), CoinPack(5, 500, 5)};
    // Index 1 is the pack coin_2, the only one with a tag, so the ribbon must show there and not
    // on coin_1.
    coins.Edit()[1].Edit().LocalisedTag = LocaliseString{.Fa = "پرفروش", .En = "Popular"};
    EnterMainScene();
    OpenShop();
    ASSERT_EQ(app.Count("coinPacksPanel/image"), 5);
    // There are three pictures, and each pack after the third keeps the last one: coin_4 and
    // coin_5 both show coins-3.
    const QString pictures[] = {"shop/coins-1", "shop/coins-2", "shop/coins-3", "shop/coins-3", "shop/coins-3"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(app.Property(Card(QString("coin_%1").arg(i + 1), "image"), "name").toString(), pictures[i]) << i;
    EXPECT_EQ(app.TextOf(Card("coin_1", "titleText")), Texts::Digits("100 " + Texts::Get("Coin")));
    EXPECT_EQ(app.TextOf(Card("coin_1", "priceText")), Texts::Digits("1 " + Texts::Get("Price_Unit")));
    EXPECT_FALSE(app.Shows(Card("coin_1", "tagRibbon")));
    EXPECT_EQ(app.TextOf(Card("coin_2", "tagText")), "پرفروش");
    // The VIP packs are made as they come into sight.
    EXPECT_FALSE(app.Shows("vipPacksPanel"));
    app.Tap("vipSectionBtn");
    engine.Advance(1s);
    EXPECT_EQ(app.TextOf(Card("vip_2", "titleText")), Texts::Digits(Utility::SecondsToYearsOrMonthsOrDays(2592000)));

    // Requests of every kind are counted, so the tap on the price would fail the test whatever it
    // sent.
    const auto before = hub.ReceivedNames().size();
    app.Tap(Card("coin_1", "priceText"));
    engine.Advance(1s);
    EXPECT_EQ(hub.ReceivedNames().size(), before);
    EXPECT_FALSE(app.Shows("DialogBox"));
}

TEST_F(Shop, CoinCardsShowTheVipBonusOnlyToAVipAndOnlyWhenThereIsOne)
{
    EnterMainScene();
    OpenShop();
    EXPECT_FALSE(app.Shows(Card("coin_1", "vipBonusBadge")));

    // The VIP state refreshed, as a claim or a gift code does.
    Player().Resource.Edit().VIPAccountDuration = 3600;
    // Both copies of the wallet are written by hand, because no request is made here that would
    // carry the change from one to the other.
    NetworkManager::ActiveUser.Edit().Resource.Edit().VIPAccountDuration = 3600;
    UI_Manager::Instance->UpdateAvatarAndResources(false, false, false, true, false);
    engine.Advance(0.1s);
    ASSERT_TRUE(app.Shows(Card("coin_1", "vipBonusBadge")));
    EXPECT_EQ(app.TextOf(Card("coin_1", "vipBonusValue")), Texts::Get("Lobby_Vip_Bonus", {Texts::Digits("20")}));

    // The player is still a VIP at this point, so the percentage of 0 alone has to take the badge
    // away.
    NetworkManager::Configs.Edit().Configs.Edit().VIPAccountInfos.Edit().MoreCoinPercentInPurchase = 0;
    UI_Manager::Instance->UpdateAvatarAndResources(false, false, false, true, false);
    engine.Advance(0.1s);
    EXPECT_FALSE(app.Shows(Card("coin_1", "vipBonusBadge")));
}

TEST_F(Shop, AnExchangeCreditsTheTicketsAndTakesTheCoinsOnlyWhenTheHubAgrees)
{
    // Enough for one ticket_2 and not for two: 900 - 700 leaves 200, so the second try further
    // down is refused by the hub's own reckoning and needs no scripted answer.
    Player().Resource.Edit().Coin = 900;
    EnterMainScene();
    OpenShop();
    app.Tap(Card("ticket_2", "button"));
    engine.Advance(0.5s);
    // The price comes first and the gain second: 700 coins, then 20 tickets, which the texts call
    // by the key Energy.
    EXPECT_EQ(
        app.TextOf("DialogBox/contentText"),
        QString("%1 %2 %3 %4").arg(Texts::Number(700), Texts::Get("Coin"), Texts::Number(20), Texts::Get("Energy")));
    // Cancel sends nothing.
    app.Tap("DialogBox/leftButton");
    engine.Advance(0.5s);
    EXPECT_TRUE(hub.Received<ExchangeReq>().empty());

    // The fixture sets no number of tickets, so the gain is measured from whatever the player
    // starts with.
    const int tickets = Tickets();
    app.Tap(Card("ticket_2", "button"));
    engine.Advance(0.5s);
    app.Tap("DialogBox/rightButton");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<ExchangeReq>().size(), 1);
    EXPECT_EQ(hub.Received<ExchangeReq>()[0].SKU, "ticket_2");
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Tickets(), tickets + 20);
    ExpectWalletsAgree();
    // The tickets are booked first, and then the coins.
    EXPECT_THAT(app.Analytics().flows.filter("Shop/ticket_2"),
                testing::ElementsAre("+20 Ticket Shop/ticket_2", "-700 Coin Shop/ticket_2"));
    EXPECT_FALSE(app.Shows("loadingObject"));

    // Too poor now: the hub says so, and nothing changes.
    app.Tap(Card("ticket_2", "button"));
    engine.Advance(0.5s);
    app.Tap("DialogBox/rightButton");
    EXPECT_EQ(Toast(), Texts::Get("Not_Enough_Coin"));
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(Tickets(), tickets + 20);
    ExpectWalletsAgree();
    EXPECT_FALSE(app.Shows("loadingObject"));

    Reconnect();
    ExpectWalletsAgree();
}

TEST_F(Shop, ARefusedExchangeShowsItsToastAndASilentOneNothing)
{
    EnterMainScene();
    OpenShop();
    // The toast depends on the error, but the refusal on Result: the last row answers with the
    // error Ok and still must not touch the coins.
    const struct {
        ExchangeErrors error;
        QString toast;
    } cases[] = {{ExchangeErrors::WrongShopItem, Texts::Get("Error")},
                 {ExchangeErrors::NotEnoughTicket, QString()},
                 {ExchangeErrors::Ok, QString()}};
    for (const auto& refusal : cases) {
        hub.Answer<ExchangeReq>(ExchangeRes{.Result = false, .Error = refusal.error});
        const int coins = Coins();
        app.Tap(Card("ticket_1", "button"));
        engine.Advance(0.5s);
        app.Tap("DialogBox/rightButton");
        EXPECT_EQ(Toast(), refusal.toast) << int(refusal.error);
        EXPECT_EQ(Coins(), coins);
        // Gives the toast time to leave. The next row expects none, and would otherwise read the
        // one before it.
        engine.Advance(5s);
    }
    // A missing reply releases the overlay and credits nothing.
    hub.AnswerNull<ExchangeReq>();
    app.Tap(Card("ticket_1", "button"));
    engine.Advance(0.5s);
    app.Tap("DialogBox/rightButton");
    engine.Advance(1s);
    EXPECT_FALSE(app.Shows("loadingObject"));
    ExpectWalletsAgree();
}

TEST_F(Shop, WithoutTicketsInTheAppTheExchangeIsHiddenAndEmpty)
{
    standIn.configs.TicketAvailablityInApp = false;
    EnterMainScene();
    OpenShop();
    EXPECT_FALSE(app.Shows("coinToTicketPacksPanel"));
    EXPECT_FALSE(app.Shows("ticketSectionBtn"));
    auto* shop = static_cast<ShopPanel*>(UI_Manager::Instance->GetWindow(WindowType::Shop));
    // A hidden panel could still have built its cards, so the list itself is read as well.
    EXPECT_TRUE(shop->coinToTicketPacksPanel->Cards().isEmpty());
    EXPECT_EQ(app.Count("coinPacksPanel/image"), 2);
}

TEST_F(Shop, OpeningOnVipScrollsToTheBottomAndOnTicketKeepsThePlace)
{
    auto& coins = standIn.configs.PurchasePackages.Edit().CoinPacks;
    // Eight more packs make ten, enough to make the content taller than the view. Without them
    // there would be nothing to scroll, which the check of bottom guards against.
    for (int i = 3; i <= 10; ++i)
        coins.Edit().push_back(CoinPack(i, i * 100, i));
    // The offers that come in meanwhile leave the place alone.
    standIn.offers = {::Offer("A", 3600, 0, 0)};
    EnterMainScene();
    UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::VIP);
    engine.Advance(1s);
    // The furthest that contentY can go is the height of the content less that of the view.
    const double bottom
        = app.Property("scrollView", "contentHeight").toDouble() - app.Property("scrollView", "height").toDouble();
    ASSERT_GT(bottom, 0);
    EXPECT_EQ(app.Count("specialOfferInShop"), 1);
    EXPECT_NEAR(app.Property("scrollView", "contentY").toDouble(), bottom, 1);

    app.Tap("gameTabBtn");
    engine.Advance(1s);
    // The view is still at the bottom from the VIP opening. Staying there shows that this opening
    // neither jumps to the tickets nor goes back to the top.
    UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::TICKET);
    engine.Advance(1s);
    EXPECT_NEAR(app.Property("scrollView", "contentY").toDouble(), bottom, 1);

    app.Tap("vipSectionBtn");
    EXPECT_TRUE(app.Analytics().events.contains("Click:Shop:Vip"));

    // A section button brings its section to the top.
    app.Tap("ticketSectionBtn");
    engine.Advance(1s);
    EXPECT_NEAR(app.Property("scrollView", "contentY").toDouble(), app.Property("ticketsHeader", "y").toDouble(), 1);
    // Shows that the tap really moved the view, since it stood at the bottom before.
    EXPECT_LT(app.Property("scrollView", "contentY").toDouble(), bottom - 1);

    // Back leads to the lobby.
    app.PressBack();
    engine.Advance(1s);
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::Shop));
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GameSelection));
}

// Below ten coin packs, the other sections are made only as the player scrolls down to them.
TEST_F(Shop, TheSectionsBelowTheCoinsAreMadeAsTheyComeIntoSight)
{
    auto& coins = standIn.configs.PurchasePackages.Edit().CoinPacks;
    for (int i = 3; i <= 10; ++i)
        coins.Edit().push_back(CoinPack(i, i * 100, i));
    EnterMainScene();
    OpenShop();
    EXPECT_FALSE(app.Shows("coinToTicketPacksPanel"));
    EXPECT_FALSE(app.Shows("freeCoinPanel"));
    EXPECT_FALSE(app.Shows("vipPacksPanel"));

    QQuickItem* scroll = app.Find("scrollView");
    ASSERT_TRUE(scroll);
    // Each jump to the end can bring a section into sight that makes the content longer and moves
    // the end away, so the jump is repeated until the last section is there, ten times at most.
    for (int step = 0; step < 10 && !app.Shows("vipPacksPanel"); ++step) {
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        engine.Advance(0.1s);
    }
    EXPECT_TRUE(app.Shows("coinToTicketPacksPanel"));
    EXPECT_TRUE(app.Shows("freeCoinPanel"));
    EXPECT_TRUE(app.Shows("vipPacksPanel"));
}

} // namespace
