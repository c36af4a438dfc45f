#include "ModeSelectionFixture.h"
#include "messages/hub/Leaderboards.h"

#include <algorithm>

using namespace nimbo;
using testing::ElementsAre;

namespace {

// Ranks start at 1 and scores fall by ten to 0 for the last row, so Rows("week", 5) runs from
// week1 with 40 points to week5 with 0.
Records<LeaderboardPlayerInfo> Rows(const QString& prefix, int count)
{
    auto rows = Records<LeaderboardPlayerInfo>::Empty();
    for (int rank = 1; rank <= count; ++rank)
        rows.Edit().emplace_back(LeaderboardPlayerInfo{
            {.ID = 7000 + rank, .Nickname = prefix + QString::number(rank)}, rank, 10 * (count - rank)});
    return rows;
}

struct Boards : ModeSelectionFixture {
    void SetUp() override
    {
        ServeBoards();
        EnterMainScene();
    }

    void ServeBoards()
    {
        // Two daily rows leave the third podium place empty, while five weekly rows fill the
        // podium and leave two for the list. The expiry is worked out at each request, so a board
        // fetched later gets a full minute of its own.
        hub.Override<GetLeaderboardReq>([](standin::Client&, const GetLeaderboardReq& req) {
            const bool daily = req.LeaderboardType == LeaderboardType::Daily;
            return GetLeaderboardRes{.LeaderboardPlayersInfos = daily ? Rows("day", 2) : Rows("week", 5),
                                     .MyRank = 8,
                                     .ExpireAt = DateTime::From(Clock::Instance->UtcNow()) + 1min};
        });
    }

    void Tap(const QString& control)
    {
        app.Tap(control);
        engine.Settle();
    }

    // Gives an empty string when no first place is on show, so a board without rows can be
    // compared like any other.
    QString Winner() { return app.Shows("podium1/playerName") ? app.TextOf("podium1/playerName") : QString(); }
    bool IsMarked(const QString& tab) { return app.Property(tab, "selected").toBool(); }
    std::size_t Asked() const { return hub.Received<GetLeaderboardReq>().size(); }

    // The headlines that the top three have made, shown or hidden.
    int HeadlinesMade() { return app.CountMade("topThree", "headline"); }

    // The room types' page scrolled to its end, where the top three stand, as a player would to read them.
    void ScrollToTopThree()
    {
        QQuickItem& column = *app.Find("tableTab");
        // The end lies at content height less view height; the lower bound of 0 keeps a page
        // shorter than its view from scrolling backwards.
        column.setProperty("contentY", std::max(0.0, column.property("contentHeight").toReal() - column.height()));
        engine.Settle();
    }

    QStringList TopThree()
    {
        ScrollToTopThree();
        QStringList names;
        // The number of names read so far is also the next row's index, so rows are read from 0
        // up, and no rows give an empty list.
        while (names.size() < app.Count("topRow"))
            names += app.TextOf(QString("topRow[%1]/userText").arg(names.size()));
        return names;
    }
};

} // namespace

TEST_F(Boards, ThreeStandOnThePodiumAndTheMarkedPeriodIsTheOneShown)
{
    Open(ThreeRoomGame);
    Tap("lbTabBtn");
    EXPECT_EQ(Winner(), "day1");
    EXPECT_TRUE(app.Shows("podium2/player"));
    EXPECT_FALSE(app.Shows("podium3/player"));
    EXPECT_FALSE(app.Shows("lbTab/emptyState"));

    Tap("lbWeekBtn");
    EXPECT_EQ(app.TextOf("podium3/playerName"), "week3");
    // Five weekly players less the three on the podium leave week4 and week5.
    EXPECT_EQ(app.Count("leaderboardItem"), 2);
    EXPECT_TRUE(app.Texts("leaderboardItem[0]").contains("week4"));

    // Leaving the tab while the weekly board is chosen and coming back must return both the mark
    // and the rows to the daily board.
    Tap("tableTabBtn");
    Tap("lbTabBtn");
    EXPECT_EQ(Winner(), "day1");
    EXPECT_TRUE(IsMarked("lbDailyBtn"));
}

TEST_F(Boards, TheTopThreesRowsAreMadeAsTheyComeIntoSightWhereTheirPlacesStood)
{
    hub.Answer<GetLeaderboardTopUsersReq>(GetLeaderboardTopUsersRes{
        .LeaderboardPlayersInfos = {RoomTypeLeaderboard{.LeaderboardPlayersInfos = Rows("pro", 3), .MyRank = 2},
                                    RoomTypeLeaderboard{.LeaderboardPlayersInfos = Rows("legend", 1), .MyRank = -1}}});
    Open(ThreeRoomGame);
    ASSERT_EQ(app.Count("topRow"), 3);
    EXPECT_FALSE(app.Shows("topRow[2]/userText"));
    // The row's place is measured while its text is not yet shown. The filled row must have the
    // same height, or the page would shift under the player's finger as rows are made.
    const qreal placeHeight = app.Find("topRow[2]")->height();

    EXPECT_THAT(TopThree(), ElementsAre("pro1", "pro2", "pro3"));
    EXPECT_EQ(app.Find("topRow[2]")->height(), placeHeight);
}

TEST_F(Boards, AStoredBoardOutlivesTheAppUntilItExpires)
{
    Open(ThreeRoomGame);
    Tap("lbTabBtn");
    // Entering the scene again plays the part of a restart. The request counts stay at 1, so the
    // second showing comes from what was stored.
    EnterMainScene();
    Open(ThreeRoomGame);
    Tap("lbTabBtn");
    EXPECT_EQ(Winner(), "day1");
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(hub.Received<GetLeaderboardTopUsersReq>().size(), 1);

    // The daily answer expires one minute after it was given, so this step alone makes it stale
    // and the next showing has to ask again.
    engine.Advance(1min);
    Open(ThreeRoomGame);
    Tap("lbTabBtn");
    EXPECT_EQ(Asked(), 2);
    EXPECT_EQ(hub.Received<GetLeaderboardTopUsersReq>().size(), 2);
}

TEST_F(Boards, APeriodChosenDuringARequestWaitsForItsTurn)
{
    Open(ThreeRoomGame);
    hub.Hold<GetLeaderboardReq>();
    Tap("lbTabBtn");
    // Takes the loading display down while the daily answer is still held, so that the weekly tap
    // comes in the middle of the request.
    UI_Manager::Instance->HideLoadingCompletely();
    Tap("lbWeekBtn");
    EXPECT_EQ(Asked(), 1);

    hub.Release<GetLeaderboardReq>();
    engine.Settle();
    EXPECT_TRUE(IsMarked("lbWeekBtn"));
    EXPECT_EQ(Winner(), "week1");

    // The daily answer was kept although the weekly board was chosen before it came, so going back
    // costs no third request: one for each period.
    Tap("lbDailyBtn");
    EXPECT_EQ(Winner(), "day1");
    EXPECT_EQ(Asked(), 2);
}

TEST_F(Boards, AFailedOrLostRequestCanBeTriedAgain)
{
    Open(ThreeRoomGame);
    hub.AnswerNull<GetLeaderboardReq>();
    Tap("lbTabBtn");
    EXPECT_TRUE(app.Shows("lbTab/emptyState"));

    hub.Hold<GetLeaderboardReq>();
    Tap("lbWeekBtn");
    Reconnect();
    hub.Restore<GetLeaderboardReq>();
    ServeBoards();

    Tap("lbDailyBtn");
    EXPECT_EQ(Winner(), "day1");
    // The three requests are the daily one answered with null, the weekly one lost with the
    // connection, and the daily one that brings rows.
    EXPECT_EQ(Asked(), 3);
}

TEST_F(Boards, TheTopThreeKeepNothingOfAnotherTabOrGame)
{
    hub.Answer<GetLeaderboardTopUsersReq>(GetLeaderboardTopUsersRes{
        .LeaderboardPlayersInfos = {RoomTypeLeaderboard{.LeaderboardPlayersInfos = Rows("pro", 4), .MyRank = 14},
                                    RoomTypeLeaderboard{.LeaderboardPlayersInfos = Rows("legend", 1), .MyRank = -1}}});
    Open(ThreeRoomGame);
    EXPECT_THAT(TopThree(), ElementsAre("pro1", "pro2", "pro3"));
    // The first of four rows has 10 * (4 - 1) = 30 points. The single legend row has 10 * (1 - 1)
    // = 0, and for it no score is shown.
    EXPECT_EQ(app.TextOf("topRow[0]/scoreText"), "۳۰ امتیاز ");
    EXPECT_EQ(app.TextOf("yourRankText"), "۱۴");
    EXPECT_EQ(HeadlinesMade(), 0);

    Tap("legendTabBtn");
    EXPECT_THAT(TopThree(), ElementsAre("legend1"));
    EXPECT_FALSE(app.Shows("topRow/scoreText"));
    EXPECT_EQ(app.TextOf("yourRankText"), "-");

    // With the answer held back, the second game has no top three of its own, so a row seen here
    // could only be left over from the first game.
    hub.Hold<GetLeaderboardTopUsersReq>();
    Open(TwoRoomGame);
    EXPECT_TRUE(TopThree().isEmpty());
    EXPECT_TRUE(IsMarked("proTabBtn"));
    EXPECT_FALSE(app.Shows("legendTabBtn"));

    // The game is changed again before the answer arrives. Its top three must then be those of the
    // weekly board, under a headline that the three-room game never made.
    Open(OneRoomGame);
    hub.Release<GetLeaderboardTopUsersReq>();
    engine.Settle();
    EXPECT_TRUE(app.Shows("beginnerTabBtn"));
    EXPECT_THAT(TopThree(), ElementsAre("week1", "week2", "week3"));
    EXPECT_TRUE(app.Shows("topRow[0]/headline"));
    EXPECT_EQ(HeadlinesMade(), 1);
}
