#include "DigFixture.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "platform/Preferences.h"
#include "progression/events/digmap/ZurCollectibleItem.h"
#include "progression/events/digmap/ZurEventItemInMenu.h"

using namespace nimbo;

namespace {

using DigCollectibles = DigTest;

// Gives null while the menu has no such card, so a caller has to test the result before using it.
ZurEventItemInMenu* Card()
{
    const auto cards = UI_GamePanel::instance->events->FindAll<ZurEventItemInMenu>();
    return cards.empty() ? nullptr : cards.at(0);
}

// In English the pieces found come first, and in Persian, whose line reads from the right, the pieces needed.
TEST_F(DigCollectibles, EachAvatarShowsThePiecesFoundAndThoseNeeded)
{
    // Three pieces of five for the first avatar and two of eight for the second, hence fills of 3
    // / 5 = 0.6 and 2 / 8 = 0.25.
    FoundPieces(3, 2);
    const struct {
        int language;
        QString first;
        QString second;
    } cases[] = {{LocalizationManager::Persian, "۵ / ۳", "۸ / ۲"}, {LocalizationManager::English, "3 / 5", "2 / 8"}};
    for (const auto& [language, first, second] : cases) {
        SCOPED_TRACE(language);
        LocalizationManager::ChangeLanguage(language);
        OpenCollectibles();
        EXPECT_TRUE(IsOpen(WindowType::ZurCollectibles));
        ASSERT_EQ(Collectibles().RowItems().size(), 2u);
        EXPECT_EQ(app.TextOf("collectibleItem[0]/progressText"), first);
        EXPECT_DOUBLE_EQ(Collectibles().RowItems()[0]->ProgressFill(), 0.6);
        EXPECT_EQ(app.TextOf("collectibleItem[1]/progressText"), second);
        EXPECT_DOUBLE_EQ(Collectibles().RowItems()[1]->ProgressFill(), 0.25);
        EXPECT_FALSE(app.Shows("collectibleItem[0]/done"));
        EXPECT_FALSE(app.Shows("collectibleItem[0]/redDot") || app.Shows("collectibleItem[1]/redDot"));
        BackToHome();
    }
}

// The map hands the collection every record it fetches: one with as many avatars sets the rows and their items again
// in place, and one with another number makes them for it.
TEST_F(DigCollectibles, ARecordOfAsManyAvatarsKeepsTheRowsAndShowsItsCounts)
{
    FoundPieces(3, 2);
    OpenCollectibles();
    // The pointers are kept to be compared after the second opening: equal ones prove that the
    // rows are the same objects, not merely similar ones.
    const std::vector<ZurCollectibleItem*> rows = Collectibles().RowItems();
    const QQuickItem* shown = app.Find("collectibleItem[0]");
    BackToHome();

    // FoundPieces adds to what is there: three and one make four of five, a fill of 0.8.
    FoundPieces(1, 0);
    OpenCollectibles();
    EXPECT_EQ(Collectibles().RowItems(), rows);
    EXPECT_EQ(app.Find("collectibleItem[0]"), shown);
    EXPECT_EQ(app.TextOf("collectibleItem[0]/progressText"), Counts(5, 4));
    EXPECT_DOUBLE_EQ(Collectibles().RowItems()[0]->ProgressFill(), 0.8);
    BackToHome();

    // One avatar fewer, so the row count can no longer match and a single row must remain.
    DigMaps().event.Avatars.Edit().pop_back();
    OpenCollectibles();
    ASSERT_EQ(Collectibles().RowItems().size(), 1u);
    EXPECT_EQ(app.Count("collectibleItem"), 1);
    EXPECT_EQ(app.TextOf("collectibleItem[0]/progressText"), Counts(5, 4));
}

TEST_F(DigCollectibles, TheMilestoneBarReachesAFifthHalfAndAllAtItsThreeMilestones)
{
    auto& milestones = DigMaps().event.ZurAvatarMilestone.Edit();
    // Each stretch between milestones fills evenly. Twenty pieces are halfway from 10 to 30, so
    // the bar is halfway from 0.2 to 0.5, at 0.35; 45 gives 0.75 in the same way, and beyond 60 it
    // stays full.
    for (const auto& [index, required] : {std::pair{0, 10}, {1, 30}, {2, 60}})
        milestones[index].Edit().RequiredAmount = required;
    EnterMainScene();
    for (const auto& [pieces, fill] :
         {std::pair{5, 0.1}, {10, 0.2}, {20, 0.35}, {30, 0.5}, {45, 0.75}, {60, 1.0}, {70, 1.0}}) {
        SCOPED_TRACE(pieces);
        // Replaces the list with that many equal entries, so the bar has to count repeated pieces
        // too.
        Digger().Pieces.Edit().assign(pieces, 2);
        OpenCollectibles();
        EXPECT_NEAR(Collectibles().Milestones().size(), 3, 0);
        EXPECT_NEAR(app.Property("milestoneFill", "value").toDouble(), fill, 1e-6);
        BackToHome();
    }
}

TEST_F(DigCollectibles, AReachedMilestoneIsClaimedOnceAndTheEventIsFetchedAgain)
{
    FoundPieces(3, 0);
    OpenCollectibles();
    EXPECT_TRUE(app.Shows("milestone0/claimBtn"));
    EXPECT_FALSE(app.Shows("milestone0/claimedObj"));
    EXPECT_FALSE(app.Shows("milestone1/claimBtn"));
    EXPECT_FALSE(app.Shows("milestone1/claimedObj"));
    const int coins = ClientCoins();
    // Clears the requests made while opening, so that the counts below are those of the claim
    // alone.
    hub.ForgetReceived();

    app.Tap("milestone0/claimBtn");
    engine.Settle();
    ASSERT_EQ(hub.Received<ClaimAvatarMilestoneReq>().size(), 1u);
    // The hub is sent the milestone's own number, 1, not the position 0 used in the control's
    // name.
    EXPECT_EQ(hub.Received<ClaimAvatarMilestoneReq>()[0].MilestoneID, 1);
    EXPECT_EQ(ClientCoins(), coins + 200);
    EXPECT_EQ(ClientShovels(), 7);
    ExpectWalletsAgree();
    EXPECT_FALSE(app.Shows("milestone0/claimBtn"));
    EXPECT_TRUE(app.Shows("milestone0/claimedObj"));
    // The claim brings one new fetch of the event, and the fetched record already has the
    // milestone as claimed.
    EXPECT_EQ(hub.Received<GetZurEventReq>().size(), 1u);
    EXPECT_TRUE(Window().ThisEvent()->ZurAvatarMilestone.At(0)->Claimed);

    // The next showing takes the refetched record.
    app.PressBack();
    app.Tap("collectiblesBtn");
    Settle();
    EXPECT_FALSE(app.Shows("milestone0/claimBtn"));
    EXPECT_TRUE(app.Shows("milestone0/claimedObj"));
}

TEST_F(DigCollectibles, ARefusedOrMissingClaimChangesNothing)
{
    FoundPieces(3, 0);
    OpenCollectibles();
    const int coins = ClientCoins();
    hub.Answer<ClaimAvatarMilestoneReq>(ClaimAvatarMilestoneRes{.Result = false});
    app.Tap("milestone0/claimBtn");
    Settle();
    EXPECT_EQ(Toast(), Texts::Get("Error"));
    // The second try gets no reply object at all, unlike the first, which is answered with a
    // refusal.
    hub.AnswerNull<ClaimAvatarMilestoneReq>();
    app.Tap("milestone0/claimBtn");
    engine.Settle();
    // The button has to stay so that the claim can be repeated, and the loading cover must not be
    // left over the window.
    EXPECT_TRUE(app.Shows("milestone0/claimBtn"));
    EXPECT_EQ(ClientCoins(), coins);
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
}

TEST_F(DigCollectibles, ACompleteAvatarHasItsDotUntilItIsTakenToTheProfile)
{
    // All five pieces of the first avatar, and none of the second.
    FoundPieces(5, 0);
    OpenEvent();
    EXPECT_TRUE(app.Shows("collectiblesBtn/redDot"));
    app.Tap("collectiblesBtn");
    Settle();
    EXPECT_FALSE(app.Shows("collectiblesBtn/redDot"));
    EXPECT_TRUE(app.Shows("collectibleItem[0]/redDot"));
    EXPECT_TRUE(app.Shows("collectibleItem[0]/done"));
    EXPECT_FALSE(app.Shows("collectibleItem[1]/done"));

    app.Tap("collectibleItem[0]");
    Settle(2s);
    // The avatar is remembered as taken in the preferences, and the later opening relies on this
    // mark to leave the dot off.
    EXPECT_EQ(platform::Preferences::Instance->GetInt("zurAvatar1"), 1);
    EXPECT_FALSE(IsOpen(WindowType::ZurCollectibles));
    EXPECT_FALSE(IsOpen(WindowType::ZurEventMain));
    EXPECT_TRUE(IsOpen(WindowType::RegisterLogin));

    BackToHome();
    OpenEvent();
    EXPECT_FALSE(app.Shows("collectiblesBtn/redDot"));
}

TEST_F(DigCollectibles, TheCardHidesUnderFiveSecondsAndTurnsRedInTheLastHour)
{
    // The limit itself counts as visible: 4 seconds hide the card, 5 show it. The app is stopped
    // each time so that the next pass enters with the new end.
    for (const auto& [left, shown] : {std::pair{4s, false}, {5s, true}}) {
        DigMaps().EndIn(left);
        EnterMainScene();
        EXPECT_EQ(app.Shows("zurEventItemInMenu"), shown);
        app.Stop();
    }
    DigMaps().EndIn(3700s);
    EnterMainScene();
    EXPECT_TRUE(app.Shows("zurEventItemInMenu/moreThanAnHourTimer"));
    // From 3700 seconds this leaves 3599, just under the hour.
    Settle(101s);
    EXPECT_TRUE(app.Shows("zurEventItemInMenu/lessThanAnHourTimer"));
    hub.ForgetReceived();
    // Takes the clock past the end of the event, by one second.
    Settle(3600s);
    EXPECT_FALSE(app.Shows("zurEventItemInMenu"));
    // The dig map has no board: its end asks for no ranks.
    EXPECT_EQ(hub.Received<nimbo::GetPlayerRankInEventsReq>().size(), 0u);
}

TEST_F(DigCollectibles, ShovelsWonOutsideTheEventFlyIntoTheCard)
{
    EnterMainScene();
    Record<RewardInfo> won;
    won.Edit().Shovel = 2;
    ResourceManager::instance->IncreaseReward(won, 0, "Game", "Win");
    engine.Settle();
    // Card() is dereferenced next, so a missing card must end the test here.
    ASSERT_NE(Card(), nullptr);
    // One flight for each shovel won.
    EXPECT_EQ(Card()->Flights().size(), 2);
    EXPECT_EQ(app.TextOf("zurEventItemInMenu/itemValueText"), Texts::Number(7));
    Settle(6s);
    EXPECT_TRUE(Card()->Flights().empty());

    // With the event window open nothing flies to the card, but the two shovels are still added,
    // from 7 to 9.
    OpenEvent();
    ResourceManager::instance->IncreaseReward(won, 0, "Game", "Win");
    engine.Settle();
    EXPECT_TRUE(Card()->Flights().empty());
    EXPECT_EQ(app.TextOf("shovelText"), Texts::Number(9));
}

TEST_F(DigCollectibles, TheWindowsButtonsBeforeTheFirstReplyDoNothing)
{
    EnterMainScene();
    // The reply is held back, so the window is open without any event to work on.
    hub.Hold<GetZurEventReq>();
    app.Tap("zurEventItemInMenu");
    engine.Settle();
    // The loading cover is taken away and the handlers are called directly, so that the code
    // behind the buttons is reached before there is a record.
    UI_Manager::Instance->HideLoadingCompletely();
    Window().CollectiblesClicked();
    Window().HelpClicked();
    engine.Settle();
    EXPECT_FALSE(IsOpen(WindowType::ZurCollectibles));
    EXPECT_TRUE(app.Shows("help"));
    EXPECT_TRUE(hub.Received<DiggSpotReq>().empty());
    EXPECT_EQ(ClientShovels(), 5);
    hub.Restore<GetZurEventReq>();
}

TEST_F(DigCollectibles, AnEventOfOneMilestoneShowsOnlyItAndClaimsOnlyIt)
{
    DigMaps().event.ZurAvatarMilestone.Edit().resize(1);
    FoundPieces(5, 0);
    OpenCollectibles();
    EXPECT_TRUE(app.Shows("milestone0/claimBtn"));
    EXPECT_FALSE(app.Shows("milestone1"));
    EXPECT_FALSE(app.Shows("milestone2"));
    // The argument is a position counted from 0, so 1 and 2 name the two milestones just removed.
    // A claim for either must end without a request.
    Collectibles().ClaimMilestone(1);
    Collectibles().ClaimMilestone(2);
    engine.Settle();
    EXPECT_TRUE(hub.Received<ClaimAvatarMilestoneReq>().empty());
}

} // namespace
