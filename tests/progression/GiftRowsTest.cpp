/*
 * Checks the board's row and the friends list's row as objects made on the spot, without opening
 * the event window. A case builds a place or a friend, gives it to the row, and reads back the
 * texts, flags and colours that the row worked out. The main scene is entered first all the same,
 * because the tests need the client's active user and its loaded gift event.
 */
#include "GiftFixture.h"
#include "messages/hub/Players.h"
#include "progression/events/gift/GiftEventRows.h"

using namespace nimbo;

namespace {

struct GiftRows : GiftTest {
    void SetUp() override { EnterMainScene(); }

    // A place is the player's own by its ID, not by a flag: an own one takes the active user's ID,
    // the others a fixed different one.
    static GiftEventLeaderboardPlayerInfo Place(int rank, int score, bool own = false, bool canClaim = false)
    {
        GiftEventLeaderboardPlayerInfo place;
        place.ID = own ? NetworkManager::ActiveUser->ID : 424242;
        place.Nickname = "Player";
        place.Rank = rank;
        place.Score = score;
        place.CanClaimReward = canClaim;
        return place;
    }

    static void SetEventColour(const QString& colour)
    {
        // Puts a list of one event in place of the loaded one. The copy is taken from the old list
        // before the assignment replaces it, so everything but the text colour stays as it was.
        NetworkManager::GiftEvens = {[&] {
            GiftEventInfo event = *NetworkManager::GiftEvens.At(0);
            event.ItemTextColor = colour;
            return event;
        }()};
    }
};

TEST_F(GiftRows, TheRewardColumnFollowsTheRankTheEndAndTheClaim)
{
    // The stand-in's event pays the first five places.
    const struct {
        int rank;
        int score;
        bool own;
        bool canClaim;
        bool finished;
        QString text;
        bool claim;
    } cases[] = {
        {1, 9, false, false, false, "+ " + Texts::Number(1500), false},
        {2, 9, true, true, false, "+ " + Texts::Number(800), false}, // not before the end
        {2, 9, true, true, true, QStringLiteral("دریافت جایزه"), true},
        {3, 9, true, false, true, QStringLiteral("دریافت شد"), false},
        {3, 0, true, false, true, QStringLiteral("برنده نشدی"), false},
        {4, 9, false, false, true, "+ " + Texts::Number(200), false},
        {6, 9, true, true, true, "", false}, // beyond the rewards
        {0, 9, true, true, true, "", false},
    };
    // While the event runs, a paying rank shows its amount. Afterwards another player's row still
    // does, but an own one tells its state: with rank 3 and nothing to claim, a score of 9 reads
    // as received and a score of 0 as not won. Ranks 0 and 6 lie outside the paid five and stay
    // blank, even with CanClaimReward set.
    for (const auto& [rank, score, own, canClaim, finished, text, claim] : cases) {
        SCOPED_TRACE(testing::Message() << rank << " " << score << " " << own << canClaim << finished);
        LeaderboardItemForEvent row(nullptr);
        const auto place = Place(rank, score, own, canClaim);
        row.Set(place, 0, finished, place);
        EXPECT_EQ(row.LeagueRewardText(), text);
        EXPECT_EQ(row.RewardShown(), !text.isEmpty());
        EXPECT_EQ(row.CanClaim(), claim);
    }
}

TEST_F(GiftRows, NamesAreCutAfterNineAndRowsFromTheFourthOnAreTintedAtEvenPlaces)
{
    LeaderboardItemForEvent row(nullptr);
    auto place = Place(1, 1);
    // Nine letters stay whole; of ten the last is dropped, with no dots in its place. The same row
    // is set twice, so the second name also has to replace the first.
    for (const auto& [name, shown] :
         {std::pair<QString, QString>{"Ninechars", "Ninechars"}, {"Tencharact", "Tencharac"}}) {
        place.Nickname = name;
        row.Set(place, 0, false, place);
        EXPECT_EQ(row.PlayerName(), shown);
    }
    EXPECT_EQ(row.ScoreText(), "x " + Texts::Number(1));

    // The player's own rows among them take the same tint as any other.
    QList<int> tinted;
    for (int index = 0; index < 9; ++index) {
        LeaderboardItemForEvent at(nullptr);
        // Own rows fall at indexes 0, 3 and 6. Index 6 is also a tinted place, which shows that
        // ownership does not change the tint.
        const auto entry = Place(index + 1, 1, index % 3 == 0);
        at.Set(entry, index, false, entry);
        if (at.Tint() != Qt::transparent) {
            tinted << index;
            EXPECT_EQ(at.Tint(), QColor::fromRgbF(0.886F, 0.910F, 0.929F));
        }
    }
    // Indexes count from 0: 0 and 2 are even but among the first three, and 3 is the fourth row
    // but odd, so the tint starts at 4.
    EXPECT_EQ(tinted, (QList<int>{4, 6, 8}));
}

TEST_F(GiftRows, TheEventsTextColourIsWhiteWhenItIsNoColour)
{
    for (const auto& [colour, shown] :
         {std::pair<QString, QColor>{"#5B2BC4", QColor("#5B2BC4")}, {"not a colour", Qt::white}, {"", Qt::white}}) {
        SCOPED_TRACE(colour.toStdString());
        // Both kinds of row take their colour from the event, as neither the entry nor the friend
        // made here carries one.
        SetEventColour(colour);
        LeaderboardItemForEvent place(nullptr);
        const auto entry = Place(1, 1);
        place.Set(entry, 0, false, entry);
        FriendsListItemForEvent friendRow(nullptr);
        friendRow.SetItem(Friend{}, 0, nullptr, 2, false);
        EXPECT_EQ(place.TextColor(), shown);
        EXPECT_EQ(friendRow.TextColor(), shown);
    }
}

TEST_F(GiftRows, AFriendRowShowsTheCountTheDaysLimitOrTheEnd)
{
    const struct {
        int sent;
        int limit;
        bool finished;
        QString text;
    } cases[] = {
        {0, 2, false, "۰/۲"},
        {1, 2, false, "۱/۲"},
        {2, 2, false, QStringLiteral("پایان محدودیت روزانه")},
        {5, 2, false, QStringLiteral("پایان محدودیت روزانه")},
        {0, 2, true, QStringLiteral("پایان زمان")},
        {2, 2, true, QStringLiteral("پایان زمان")},
    };
    // The end goes before the limit: two of two sent reads as time up once the event is over. A
    // count beyond the limit, five of two, reads the same as one that just meets it.
    for (const auto& [sent, limit, finished, text] : cases) {
        SCOPED_TRACE(testing::Message() << sent << "/" << limit << " " << finished);
        FriendsListItemForEvent row(nullptr);
        row.SetItem(Friend{.SentGiftPerDay = sent}, 1, nullptr, limit, finished);
        EXPECT_EQ(row.LimitText(), text);
        EXPECT_EQ(row.Deactive(), sent >= limit || finished);
        EXPECT_TRUE(row.HolderImage().endsWith(GiftEventArt::Event()->ListHolder2Url));
        // Clicked on every row, closed or not. Just the first two cases, none and one sent of two
        // with the event running, may reach the hub.
        row.GiftClicked();
    }
    Settle();
    EXPECT_EQ(hub.Received<SendGiftToFriendReq>().size(), 2); // from the two open rows
}

} // namespace
