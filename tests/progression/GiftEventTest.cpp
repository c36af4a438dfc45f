#include "GiftFixture.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Profile.h"
#include "progression/events/gift/GiftEventItemInMenu.h"
#include "progression/events/gift/GiftEventRows.h"
#include "ui/text/LocalizationManager.h"
#include "ui/theme/Appearance.h"

#include <QImage>
#include <QQuickItem>

using namespace nimbo;

namespace {

using GiftEvent = GiftTest;

// Searches the window's row objects at every call, so a test that reloads the board asks again
// instead of holding a row from before the reload.
LeaderboardItemForEvent& OwnRow()
{
    for (QObject* row : GiftTest::Window().RowObjects())
        if (auto* place = qobject_cast<LeaderboardItemForEvent*>(row); place && place->IsOwn())
            return *place;
    // A reference cannot say "none", so a board without the player ends the test here.
    throw std::runtime_error("No own row");
}

// Takes the first gift card in the lobby's event list, so the main scene has to be entered first.
GiftEventItemInMenu& Card()
{
    return *UI_GamePanel::instance->events->FindAll<GiftEventItemInMenu>().at(0);
}

TEST_F(GiftEvent, TheCardShowsTheStockAndOpensTheWindowOnTheBoardWithTheMilestones)
{
    // Set on the server's account before the client enters, so the card's first drawing already
    // has it.
    Player().Resource.Edit().Gift = 7;
    EnterMainScene();
    EXPECT_EQ(app.TextOf("giftEventItemInMenu/scoreText"), Texts::Number(7));
    EXPECT_EQ(app.TextOf("giftEventItemInMenu/eventName"), Gifts().event.Name);
    // Drops the requests made on entering; the counts below belong to opening the window.
    hub.ForgetReceived();

    OpenEvent();
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GiftEventMain));
    ASSERT_EQ(hub.Received<GetGiftLeaderboardReq>().size(), 1);
    EXPECT_EQ(hub.Received<GetGiftLeaderboardReq>()[0].EventID, Gifts().event.ID);
    EXPECT_EQ(hub.Received<GetGiftMilestoneReq>().size(), 1);
    // The board comes up first, and the friends list is not asked for along with it.
    EXPECT_TRUE(hub.Received<GetFriendsReq>().empty());
    EXPECT_TRUE(app.Property("boardTab", "selected").toBool());
    EXPECT_GT(Window().RowObjects().size(), 5);
    EXPECT_GE(app.Count("listParent/leaderboardItemForEvent"), 1);
    EXPECT_EQ(app.TextOf("remainedValueText"), Texts::Number(7));
    EXPECT_EQ(app.Count("msClaimBtns"), 0);
    EXPECT_EQ(app.TextOf("hintText"), Gifts().event.Hint);
}

// How far apart two colours are in lightness, from 1 to 21.
double Contrast(const QColor& one, const QColor& other)
{
    // Relative luminance: each channel is turned from its sRGB value into linear light, then
    // weighted, green the most. The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [](const QColor& colour) {
        const auto channel
            = [](double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    // The list form gives values: the pair form would hold references to the two temporaries.
    const auto [dark, light] = std::minmax({luminance(one), luminance(other)});
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, and two
    // equal colours give 1.
    return (light + 0.05) / (dark + 0.05);
}

TEST_F(GiftEvent, InTheDarkThemeTheBoardsRowsAreDarkAndTheirNamesAndHeadlinesReadOnThem)
{
    EnterMainScene();
    Appearance::Instance->SetDark(true);
    OpenEvent();
    // One picture serves every row below. Time must not advance after it, or the places read from
    // the live items would no longer match its pixels.
    const QImage picture = app.Picture();
    // What is drawn in the middle of the part of a text's line that a short text leaves bare.
    const auto groundBeside = [&](const QQuickItem& text) {
        const QRectF place = text.mapRectToScene(text.boundingRect());
        // An item 100 wide with 60 of text has 40 bare. The point lies 20 in from the bare end,
        // which is the left one when text runs from the right.
        const double bare = place.width() - text.property("contentWidth").toDouble();
        const double x = LocalizationManager::IsRightToLeft() ? place.left() + bare / 2 : place.right() - bare / 2;
        // Scene places are in logical units and pixelColor wants real pixels, hence the device
        // pixel ratio.
        return picture.pixelColor((QPointF(x, place.center().y()) * picture.devicePixelRatio()).toPoint());
    };
    int headlines = 0;
    for (int row = 0; row < app.Count("listParent/leaderboardItemForEvent"); ++row) {
        for (const char* part : {"playerName", "headline"}) {
            const QQuickItem* text = app.Find(QString("listParent/leaderboardItemForEvent[%1]/%2").arg(row).arg(part));
            // Skips a row that lacks this part, and a text whose top left corner lies outside the
            // picture, where there is no pixel to read.
            if (!text || !QRectF(QPointF(), picture.deviceIndependentSize()).contains(text->mapToScene({0, 0})))
                continue;
            SCOPED_TRACE(testing::Message()
                         << "row " << row << ", " << part << " " << qPrintable(text->property("text").toString()));
            // More than 8 units must be bare, which puts the sampled point over 4 units from the
            // text. With a fuller line the colour read could be that of a letter.
            ASSERT_LT(text->property("contentWidth").toDouble(), text->width() - 8);
            const QColor ground = groundBeside(*text);
            EXPECT_LT(ground.lightnessF(), 0.3);
            EXPECT_GE(Contrast(text->property("color").value<QColor>(), ground), 4.5);
            // Adds 1 for a headline and 0 for a name.
            headlines += QString(part) == "headline";
        }
    }
    // Parts may be skipped above, so without this the test could pass having looked at no
    // headline.
    EXPECT_GE(headlines, 1);
}

TEST_F(GiftEvent, OnlyAcceptedFriendsAreListedAndEachTakesTheDaysLimit)
{
    // Ana's ID alone is kept, since she is the one friend who can be listed and sent to.
    const int ana = MakeFriend("Ana");
    MakeFriend("Bob", FriendshipState::WaitingForAnother);
    MakeFriend("Cyrus", FriendshipState::WaitingForMe);
    MakeFriend("Dara", FriendshipState::Blocked);
    OpenFriends();
    ASSERT_EQ(hub.Received<GetFriendsReq>().size(), 2); // the friends model's own, and the window's
    ASSERT_EQ(app.Count("friendItem"), 1);
    EXPECT_EQ(app.Property("friendItem", "text").toString(), "Ana");
    EXPECT_EQ(app.TextOf("friendItem/limitText"), "۰/۲");
    EXPECT_FALSE(app.Shows("emptyState"));

    TapAndSettle("friendItem/giftBtn");
    EXPECT_EQ(Toast(), Texts::Get("Sent"));
    EXPECT_EQ(app.TextOf("friendItem/limitText"), "۱/۲");
    // The player starts with five gifts, so the first one sent leaves four, in the window and on
    // the lobby's card alike.
    EXPECT_EQ(app.TextOf("remainedValueText"), Texts::Number(4));
    EXPECT_EQ(Card().ScoreText(), 4);

    TapAndSettle("friendItem/giftBtn");
    EXPECT_EQ(app.TextOf("friendItem/limitText"), QStringLiteral("پایان محدودیت روزانه"));
    EXPECT_TRUE(app.Shows("friendItem/deactiveImage"));
    // A third tap, on a row that has reached its limit. The two requests counted below show that
    // it sends nothing.
    TapAndSettle("friendItem/giftBtn");

    const auto sent = hub.Received<SendGiftToFriendReq>();
    ASSERT_EQ(sent.size(), 2);
    for (const auto& gift : sent) {
        EXPECT_EQ(gift.Count, 1);
        EXPECT_EQ(gift.FriendID, ana);
        EXPECT_EQ(gift.EventID, Gifts().event.ID);
    }
    // Five less two, on the client and then on the server: the client's own subtraction has to
    // agree with the server's.
    EXPECT_EQ(ClientGifts(), 3);
    EXPECT_EQ(Player().Resource->Gift, 3);
    EXPECT_EQ(Gifts().ReceivedBy(ana), 2);

    // The next load takes the server's counts.
    TapAndSettle("boardTab");
    TapAndSettle("friendsTab");
    EXPECT_EQ(app.TextOf("friendItem/limitText"), QStringLiteral("پایان محدودیت روزانه"));
}

TEST_F(GiftEvent, WithoutAGiftNothingIsSent)
{
    MakeFriend("Ana");
    // With the day's limit still untouched, the empty stock is what stops the gift.
    Player().Resource.Edit().Gift = 0;
    OpenFriends();
    TapAndSettle("friendItem/giftBtn");
    EXPECT_EQ(Toast(), Texts::Get("Not_enough"));
    EXPECT_TRUE(hub.Received<SendGiftToFriendReq>().empty());
    EXPECT_EQ(app.TextOf("friendItem/limitText"), "۰/۲");
}

TEST_F(GiftEvent, ARefusedGiftChangesNoCountButTheServersRemainderStillEndsTheDay)
{
    MakeFriend("Ana");
    OpenFriends();
    // One gift left for the day keeps the row at none sent; nothing left closes it, though no gift
    // went out. The order matters, because a closed row would not send the second request.
    for (const int remain : {1, 0}) {
        SCOPED_TRACE(remain);
        hub.Answer<SendGiftToFriendReq>(SendGiftToFriendRes{.Result = false, .RemainCount = remain});
        TapAndSettle("friendItem/giftBtn");
        EXPECT_EQ(Toast(), Texts::Get("Error"));
        EXPECT_EQ(app.TextOf("friendItem/limitText"), remain > 0 ? "۰/۲" : QStringLiteral("پایان محدودیت روزانه"));
        EXPECT_EQ(ClientGifts(), 5);
        // Both passes expect the same toast, so the first has to be gone before the second is
        // read.
        Settle(5s);
    }
}

TEST_F(GiftEvent, TheNoFriendsNoticeShowsOnlyWithoutAnyFriendship)
{
    // The friendship made in the second pass stays on the server, so the pass without any has to
    // come first. Neither pass lists a row, as a pending friend is not an accepted one; just the
    // notice differs.
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending);
        if (pending)
            MakeFriend("Bob", FriendshipState::WaitingForAnother);
        OpenFriends();
        EXPECT_EQ(app.Count("friendItem"), 0);
        EXPECT_EQ(app.Shows("listParent/emptyState"), !pending);
        // Back to the main scene, where the next OpenFriends finds the card to tap.
        app.PressBack();
        Settle();
    }
}

TEST_F(GiftEvent, MilestonesAreClaimedInOrderAndRedrawnFromTheServer)
{
    Receive(3); // the first two are reached
    OpenEvent();
    // The bar has four places, a quarter each, so one half is the second milestone reached and
    // nothing beyond it.
    EXPECT_DOUBLE_EQ(Window().MilestoneBarFill(), 0.5);
    EXPECT_EQ(app.TextOf("receivedValueText"), Texts::Number(3));
    ASSERT_EQ(app.Count("msClaimBtns"), 2);
    hub.ForgetReceived();
    const int coins = ClientCoins();

    // Index 1 is the second milestone. It is reached, but the first is still unclaimed, so the
    // client answers by itself and sends no request.
    Window().ClaimBtnClicked(1);
    Settle();
    EXPECT_EQ(Toast(), Texts::Get("Get_previous_prize"));
    EXPECT_TRUE(hub.Received<ClaimGiftMilestoneReq>().empty());

    // Two clicks with no time between them: the second comes before any reply and must not send or
    // credit again.
    Window().ClaimBtnClicked(0);
    Window().ClaimBtnClicked(0);
    Settle(4s);
    ASSERT_EQ(hub.Received<ClaimGiftMilestoneReq>().size(), 1);
    EXPECT_EQ(hub.Received<ClaimGiftMilestoneReq>()[0].MilestoneID, Gifts().milestones.At(0)->ID);
    EXPECT_EQ(ClientCoins(), coins + 50);
    EXPECT_EQ(Player().Resource->Coin, ClientCoins());
    EXPECT_TRUE(app.Analytics().flows.contains("+50 Coin League/Reward"));
    // After the claim the window loads the milestones once more, which is how the next prize's
    // state gets drawn.
    EXPECT_EQ(hub.Received<GetGiftMilestoneReq>().size(), 1);
    EXPECT_EQ(hub.Received<GetPlayerXPReq>().size(), 1);
    EXPECT_EQ(app.TextOf("milestone0/msTargetTexts"), QStringLiteral("دریافت شده"));
    EXPECT_EQ(app.Count("msClaimBtns"), 1);

    // With the first prize taken, one button is left and the second can be claimed. Its 120 coins
    // come on top of the first 50.
    TapAndSettle("msClaimBtns");
    EXPECT_EQ(ClientCoins(), coins + 50 + 120);
    EXPECT_EQ(Player().Resource->Coin, ClientCoins());
    EXPECT_EQ(app.Count("msClaimBtns"), 0);
}

TEST_F(GiftEvent, ARefusedMilestoneClaimCreditsNothing)
{
    Receive(1);
    OpenEvent();
    const int coins = ClientCoins();
    hub.Answer<ClaimGiftMilestoneReq>(ClaimGiftMilestoneRes{.Result = false});
    TapAndSettle("msClaimBtns");
    EXPECT_EQ(Toast(), Texts::Get("Not_Valid"));
    EXPECT_EQ(ClientCoins(), coins);
    // The button goes after a refusal too, though nothing was credited.
    EXPECT_EQ(app.Count("msClaimBtns"), 0);
}

TEST_F(GiftEvent, TheBarStandsAtEachMilestoneAndAShortListLeavesItsPlacesEmpty)
{
    EnterMainScene();
    OpenEvent();
    // Builds a reply by hand, with IDs counted from 1, so that each case can choose its own
    // amounts.
    const auto reply = [](int received, std::initializer_list<int> required) {
        GetGiftMilestoneRes res{.ReceivedGiftCount = received, .Milestones = Records<GiftMilestone>::Empty()};
        int id = 1;
        for (const int amount : required)
            res.Milestones.Edit().push_back(GiftMilestone{.ID = id++, .RequiredAmount = amount});
        return res;
    };
    // Each of the four places is a quarter of the bar, filled evenly between amounts. Five gifts
    // of 2, 4, 6, 8 fill two quarters and half of the third, 0.625. With just 2 and 4 the bar
    // stops at 0.5 however many came, and a fifth milestone has no place, so four stay claimable.
    const struct {
        int received;
        std::initializer_list<int> required;
        double fill;
        int claimable;
    } cases[] = {
        {0, {2, 4, 6, 8}, 0, 0}, {1, {2, 4, 6, 8}, 0.125, 0}, {2, {2, 4, 6, 8}, 0.25, 1}, {5, {2, 4, 6, 8}, 0.625, 2},
        {8, {2, 4, 6, 8}, 1, 4}, {20, {2, 4, 6, 8}, 1, 4},    {6, {2, 4}, 0.5, 2},        {3, {2, 4}, 0.375, 1},
        {5, {}, 0, 0},           {9, {2, 4, 6, 8, 9}, 1, 4},
    };
    for (const auto& [received, required, fill, claimable] : cases) {
        SCOPED_TRACE(testing::Message() << received << " of " << required.size());
        Window().onGetGiftMilestone(reply(received, required));
        Settle(0.1s);
        EXPECT_NEAR(Window().MilestoneBarFill(), fill, 1e-6);
        EXPECT_EQ(app.Count("msClaimBtns"), claimable);
    }
    // A place without a milestone claims nothing.
    hub.ForgetReceived();
    Window().onGetGiftMilestone(reply(6, {2, 4}));
    // Index 2 is one of the four places but empty here; 7 lies outside them altogether.
    Window().ClaimBtnClicked(2);
    Window().ClaimBtnClicked(7);
    Settle();
    EXPECT_TRUE(hub.Received<ClaimGiftMilestoneReq>().empty());
}

TEST_F(GiftEvent, AfterTheEndFriendsReadTimeUpAndTheOwnRowClaimsOnce)
{
    const int ana = MakeFriend("Ana");
    // Written straight into the server's list, past the daily limit. The board scores gifts sent,
    // so 40 from the player put the own row first.
    Gifts().SentGifts.Edit().push_back(
        {.EventID = Gifts().event.ID, .From = Player().ID, .To = ana, .Day = 1, .Count = 40});
    // The event ends while the player is in the lobby, so the card has to turn by itself and the
    // window opens on an event already over.
    Gifts().EndIn(30s);
    EnterMainScene();
    Settle(31s);
    EXPECT_TRUE(Card().TimeFinished());
    EXPECT_EQ(Card().ClaimButtonText(), QStringLiteral("دریافت جایزه"));

    OpenEvent();
    EXPECT_TRUE(Window().Finished());
    // First, over every regular.
    EXPECT_EQ(OwnRow().Rank(), 1);
    EXPECT_EQ(OwnRow().ScoreText(), "x " + Texts::Number(40));
    EXPECT_EQ(app.Count("leagueClaimRewardsBtn"), 1);
    const int coins = ClientCoins();
    hub.ForgetReceived();
    TapAndSettle("leagueClaimRewardsBtn");
    EXPECT_FALSE(app.Shows("leagueClaimRewardsBtn"));
    EXPECT_EQ(OwnRow().LeagueRewardText(), QStringLiteral("دریافت شد"));
    // The button is gone, so the second claim is made on the row directly. The single request and
    // the single 1500 coins below show that it does nothing.
    OwnRow().ClaimClicked();
    Settle();
    EXPECT_EQ(ClientCoins(), coins + 1500);
    EXPECT_EQ(Player().Resource->Coin, ClientCoins());
    EXPECT_EQ(hub.Received<ClaimGiftLeadeboardReq>().size(), 1);
    EXPECT_EQ(hub.Received<GetPlayerXPReq>().size(), 1);

    TapAndSettle("friendsTab");
    EXPECT_EQ(app.TextOf("friendItem/limitText"), QStringLiteral("پایان زمان"));
    TapAndSettle("friendItem/giftBtn");
    EXPECT_TRUE(hub.Received<SendGiftToFriendReq>().empty());

    // Loaded again, the board offers nothing more.
    TapAndSettle("boardTab");
    EXPECT_FALSE(app.Shows("leagueClaimRewardsBtn"));
    EXPECT_EQ(OwnRow().LeagueRewardText(), QStringLiteral("دریافت شد"));
}

TEST_F(GiftEvent, BelowTheLevelTheCardStaysWithItsNoticeAndStillOpens)
{
    // Above the player's level, and set before entering so that the card is made with it.
    Gifts().event.MinimumLevelRequired = 5;
    EnterMainScene();
    Settle();
    EXPECT_TRUE(Card().IsActiveSelf());
    EXPECT_TRUE(app.Shows("giftEventItemInMenu/levelNeededPanel"));
    // The notice does not lock the card: a tap still leads to the window.
    OpenEvent();
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GiftEventMain));
}

} // namespace

namespace {

TEST_F(GiftEvent, TheCardTurnsToItsLastHourAndEndsOnce)
{
    using Timer = EventCard::EventTimerType;
    // Two seconds over the limit. The check after 0.5 seconds falls before the last hour and the
    // one after 3.5 falls inside it, provided that entering the scene takes less than the rest.
    Gifts().EndIn(std::chrono::seconds(EventCard::LastHour + 2));
    EnterMainScene();
    Settle(0.5s);
    EXPECT_EQ(Card().TimerState(), Timer::MoreThanAnHour);
    Settle(3s);
    EXPECT_EQ(Card().TimerState(), Timer::LessThanAnHour);
    hub.ForgetReceived();
    Settle(std::chrono::seconds(EventCard::LastHour));
    EXPECT_EQ(Card().TimerState(), Timer::Finished);
    // Ten seconds past the end, in which a timer that fired again would ask for the ranks a second
    // time.
    Settle(10s);
    EXPECT_EQ(hub.Received<GetPlayerRankInEventsReq>().size(), 1);
}

} // namespace
