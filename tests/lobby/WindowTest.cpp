/*
 * Checks the lobby as a window among others: its tabs, the special offer card, the tables tab with
 * the chat bar, and the scrolling list of games. Probe windows take the place of the real ones and
 * keep the arguments they were opened with, so a test can tell what the lobby opened and with
 * what.
 */
#include "LobbyFixture.h"
#include "ProbeRow.h"
#include "lobby/Ports.h"
#include "messages/hub/Shop.h"

using namespace nimbo;
using Home = LobbyFixture;

namespace {

SpecialOffer Offer(const char* title, int seconds)
{
    return {.RemainTime = seconds, .LocalisedTitle = LocaliseString{.Fa = title}};
}

struct ChatBar : QObject, lobby::LiveChat {
    ViewObject* Bar() override { return bar; }
    void Show() override { bar->SetActive(true); }

    QStringList steps;
    // Needs an open lobby, since the row is created in the panel when a ChatBar is constructed. It
    // stands after steps because members are initialised in that order and the row takes a
    // reference to the list.
    ViewObject* bar = UI_GamePanel::instance->Create<ProbeRow>("chat", steps);
};

} // namespace

TEST_F(Home, TakesThePlaceOfTheOtherTabsAndBackAsksWhetherToQuit)
{
    OpenLobby();
    const ProbeWindow& shop = ProbeWindow::For(WindowType::Shop);
    UI_Manager::Instance->OnShopTabBtnClicked();
    ASSERT_TRUE(shop.IsOpen);
    LeaveAndComeBack();
    EXPECT_FALSE(shop.IsOpen);

    app.PressBack();
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::QuitConfirmation));
    EXPECT_TRUE(app.Shows("gamesPanel"));
}

TEST_F(Home, ShowsTheOfferThatEndsFirstAndAsksForTheNextWhenItHas)
{
    // Two offers end at 100 seconds, and the one listed first is shown.
    standIn.offers = {Offer("late", 500), Offer("soon", 100), Offer("as soon", 100)};
    OpenLobby();
    EXPECT_EQ(app.TextOf("titleText1"), "soon");

    const auto& shop = ProbeWindow::For(WindowType::Shop).openings;
    app.Tap("SpecialOfferCardInGameTab");
    ASSERT_EQ(shop.size(), 1);
    EXPECT_EQ(shop[0].Get<ShopTabs>(0), ShopTabs::OFFER);

    hub.Answer<GetSpecialOffersReq>(GetSpecialOffersRes{.SpecialOffers = {nullptr, Offer("next", 10)}});
    // OpenLobby has already used 1.2 of the 100 seconds, so the offer runs out within this step.
    // The null entry is skipped, and the next offer still has some of its 10 seconds left.
    engine.Advance(100s);
    EXPECT_EQ(app.TextOf("titleText1"), "next");

    hub.AnswerNull<GetSpecialOffersReq>();
    engine.Advance(20s);
    EXPECT_FALSE(app.Shows("SpecialOfferCardInGameTab"));
    // One request for each offer that ended; the null reply does not set off another.
    EXPECT_EQ(hub.Received<GetSpecialOffersReq>().size(), 2);
}

TEST_F(Home, TheTablesTabSwapsTheGamesAndTheChatBarForTheTables)
{
    OpenLobby();
    ChatBar chat;
    lobby::liveChat.Connect(&chat);
    const auto& form = ProbeWindow::For(WindowType::CreateRoom).openings;
    EXPECT_FALSE(app.Shows("createRoomBtn"));

    app.Tap("tablesTabBtn");
    engine.Settle();
    EXPECT_FALSE(app.Shows("gamesPanel"));
    EXPECT_TRUE(app.Shows("TablesTab"));
    EXPECT_FALSE(chat.bar->IsActiveSelf());
    EXPECT_EQ(hub.Received<GetRoomsReq>().size(), 2);

    app.Tap("createRoomBtn");
    EXPECT_EQ(form.size(), 1);
    standIn.configs.CustomRoom.Edit().MinimumLevelRequired = 2;
    Reconnect();
    engine.Advance(1s);
    app.Tap("createRoomBtn");
    engine.Advance(0.5s);
    EXPECT_EQ(form.size(), 1);
    EXPECT_EQ(Toast(), Texts::Get("Not_Required_Level"));

    app.Tap("gamesTabBtn");
    EXPECT_TRUE(app.Shows("gamesPanel"));
    EXPECT_FALSE(app.Shows("TablesTab"));
    // The chat bar is the one ProbeRow here, so this shows that it is back.
    EXPECT_TRUE(app.Shows("ProbeRow"));
}

TEST_F(Home, ALongListScrollsUnlessItIsHeldStillAndMakesItsTilesAsTheyComeIntoSight)
{
    // Copies of game 0 fill the list up to index 11, so the last tile has that game's name with 11
    // at the end.
    standIn.configs.Games.Edit().resize(12, Game(0));
    OpenLobby();
    // A drag that scrolls nothing is a tap on a tile, whose window would cover the list.
    ProbeWindow::For(WindowType::ModeSelection);
    const auto scrolled = [this] { return app.Property("gamesListScroll", "contentY").toDouble(); };
    const QString last = Game(0).NameEn + "11";
    const double height = app.Property("gamesPanel", "height").toDouble();
    EXPECT_TRUE(app.Shows(Game(0).NameEn + "0"));
    EXPECT_LT(app.Count("joinButton"), 12);
    EXPECT_FALSE(app.Shows(last));

    Lobby().SetGamesScrollInteractable(false);
    app.Drag("gamesListScroll", {0, -400});
    EXPECT_EQ(scrolled(), 0);

    Lobby().SetGamesScrollInteractable(true);
    app.Drag("gamesListScroll", {0, -400});
    EXPECT_GT(scrolled(), 0);

    engine.Advance(3s);
    Lobby().ScrollToGames();
    EXPECT_TRUE(app.Property("gamesListScroll", "atYEnd").toBool());
    EXPECT_TRUE(app.Shows(last));
    // The places kept the height of the tiles that came into them.
    EXPECT_EQ(app.Property("gamesPanel", "height").toDouble(), height);
}
