/*
 * Switches red dots on and off and checks which tabs show one because of them. A RedDotItem is the
 * dot of a single row, RedDotManager knows the registered rows and rolls them up to sub-tabs and
 * footer tabs, and RedDotState tells a view about one dot. A row is found by type and code and
 * counts only while it is registered. RolledUp runs the refreshes itself before it reads the tabs.
 */
#include "appdriver/AppTest.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/reddots/RedDotState.h"

using enum RedDotType;

namespace {

struct RedDots : AppTest {
    void SetUp() override
    {
        // The wheel's spins, which would mark the shop from the start.
        Player().DailyRewardIsReady = Player().SecondDailyRewardIsReady = false;
        EnterMainScene();
    }

    static RedDotManager& Dots() { return *RedDotManager::instance; }

    // The sub-tabs and footer tabs that have a dot once every roll-up has run.
    QStringList RolledUp()
    {
        Dots().RefreshSomeRedDots(true, true, true);
        Dots().RefreshGamesInNavigationbar();
        Dots().RefreshShopInNavigationbar();

        // Sub-tabs are asked of the manager, footer tabs are read from the screen. The order is
        // fixed, and the expected lists have to follow it.
        QStringList marked;
        if (Dots().IsRedDotActive(FriendsAndGroups_Friends))
            marked << "friends";
        if (Dots().IsRedDotActive(FriendsAndGroups_Groups))
            marked << "groups";
        for (const QString tab : {"gameTabBtn", "friendsTabBtn", "shopTabBtn"}) {
            if (app.Shows(tab + "/redDot"))
                marked << tab;
        }
        return marked;
    }
};

TEST_F(RedDots, EachKindRollsUpToItsOwnTabs)
{
    // A code other than 0 stands for a row that must be registered first; the kinds with code 0
    // are lit by type alone. FriendsAndGroups_Groups is itself a result of the roll-up, so
    // lighting it by hand does not last: with no group row or request behind it, the refresh
    // clears it again.
    const struct {
        RedDotType type;
        int code;
        QStringList marked;
    } cases[] = {
        {FriendsAndGroups_FriendListItem, 71, {"friends", "friendsTabBtn"}},
        {FriendsAndGroups_FriendRequest, 0, {"friends", "friendsTabBtn"}},
        {SupportFriendItem, 0, {"friends", "friendsTabBtn"}},
        {NewsFriendItem, 0, {"friends", "friendsTabBtn"}},
        {FriendsAndGroups_GroupListItem, 72, {"groups", "friendsTabBtn"}},
        {FriendsAndGroups_GroupRequest, 0, {"groups", "friendsTabBtn"}},
        {FriendsAndGroups_Groups, 0, {}},
        {LeagueRewardIsReady, 3, {"gameTabBtn"}},
        {MarathonRewardIsReady, 4, {"gameTabBtn"}},
        {WheelOfFortune, 0, {"shopTabBtn"}},
    };

    for (const auto& [type, code, marked] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        RedDotItem row(type, code);
        if (code != 0)
            Dots().AddRedDot(&row);

        Dots().ShowOrHideRedDot(true, type, code);
        EXPECT_EQ(RolledUp(), marked);

        Dots().ShowOrHideRedDot(false, type, code);
        // With the dot off again no tab may keep a mark, which also leaves a clean start for the
        // next case.
        EXPECT_EQ(RolledUp(), QStringList());
    }
}

TEST_F(RedDots, ARowCountsOnlyWhileItIsTheRegisteredOne)
{
    constexpr RedDotType type = FriendsAndGroups_FriendListItem;
    // No row is registered yet, so this has no effect and is not remembered for a row that comes
    // later.
    Dots().ShowOrHideRedDot(true, type, 5);
    EXPECT_FALSE(Dots().IsRedDotActive(type, 5));

    // Held in optionals so that the two rows can be destroyed one at a time, in a chosen order.
    std::optional<RedDotItem> old(std::in_place, type, 5);
    std::optional<RedDotItem> rebuilt(std::in_place, type, 5);
    Dots().AddRedDot(&*old);
    // The same type and code replace the earlier row, so only the rebuilt one is lit below.
    Dots().AddRedDot(&*rebuilt);
    Dots().ShowOrHideRedDot(true, type, 5);
    EXPECT_FALSE(old->IsDotActive());
    EXPECT_FALSE(Dots().IsRedDotActive(type, 6));

    // The replaced row goes last in a rebuilt list's life, and its end must not take the new row's
    // registration with it. Only when the rebuilt row goes does the dot go out.
    old.reset();
    EXPECT_TRUE(Dots().IsFriendsListRedDotActive());
    rebuilt.reset();
    EXPECT_FALSE(Dots().IsFriendsListRedDotActive());
}

// The roll-up counts the registered rows that show, however they came to show: before they were registered, or by
// their own row rather than through the manager.
TEST_F(RedDots, TheRollUpCountsOnlyTheRegisteredRowsThatShow)
{
    constexpr RedDotType type = FriendsAndGroups_GroupListItem;
    RedDotItem early(type, 7);
    early.ShowOrHide(true);
    EXPECT_FALSE(Dots().IsGroupsListRedDotActive());
    // The row was lit before it was registered, and registering it is enough to make it count.
    Dots().AddRedDot(&early);
    EXPECT_TRUE(Dots().IsGroupsListRedDotActive());

    RedDotItem rebuilt(type, 7);
    // The new row is dark, so the roll-up goes out although the replaced one still shows.
    Dots().AddRedDot(&rebuilt);
    EXPECT_FALSE(Dots().IsGroupsListRedDotActive());
    // The two rows now change roles: the replaced one is dark and the registered one is lit by its
    // own call.
    early.ShowOrHide(false);
    rebuilt.ShowOrHide(true);
    EXPECT_TRUE(Dots().IsGroupsListRedDotActive());

    // The row still shows, but once removed it no longer counts.
    Dots().RemoveRedDot(&rebuilt);
    EXPECT_FALSE(Dots().IsGroupsListRedDotActive());
}

// A view's state tells it of a change only when its own answer changes, not at every other dot's coming or going.
TEST_F(RedDots, AStateSignalsOnlyWhenItsOwnDotChanges)
{
    constexpr RedDotType type = FriendsAndGroups_GroupListItem;
    RedDotItem own(type, 8);
    Dots().AddRedDot(&own);
    RedDotState state;
    state.setProperty("kind", QVariant::fromValue(type));
    state.setProperty("code", 8);
    EXPECT_FALSE(state.IsShown());
    int told = 0;
    // Connected after kind and code are set, so the count leaves out whatever the setup signals.
    QObject::connect(&state, &RedDotState::shownChanged, [&told] { ++told; });

    // Same type but another code: it is added, lit and removed while lit, and the state for code 8
    // must stay silent throughout.
    RedDotItem other(type, 9);
    Dots().AddRedDot(&other);
    other.ShowOrHide(true);
    Dots().RemoveRedDot(&other);
    EXPECT_EQ(told, 0);

    own.ShowOrHide(true);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(state.IsShown());
    // Removing a row that is lit changes the state's answer to false, so this counts as the second
    // change.
    Dots().RemoveRedDot(&own);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(state.IsShown());
}

} // namespace
