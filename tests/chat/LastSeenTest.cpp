/*
 * Checks when a chat row shows its unread dot. For each channel the chat keeps the time of the
 * newest message and the time up to which the player has looked, and ShowOrHideRedDot turns the
 * two into the dot. The tests feed these times by hand, then read the row's dot and the dots of
 * the tabs above it. The times are also saved under the preferences key "clm", and calling
 * EnterMainScene again makes the chat load them afresh.
 */
#include "appdriver/ChatFixture.h"
#include "platform/Preferences.h"

namespace {

constexpr int Channel = 1895332204; // friendship 1

struct LastSeen : ChatFixture {
    void SetUp() override { EnterMainScene(); }

    enum Step { Received, Seen };
    // One recorded event. The minute is turned into a time by At, so only the order of the numbers
    // matters.
    struct Change {
        Step step;
        int minute;
    };

    static void Apply(int channel, const Change& change, const QDateTime& time)
    {
        if (change.step == Received)
            Chat().AddNewMessageToChannelsLastMessageList(channel, time);
        else
            Chat().SetLastSeenMessageToChannelsLastMessageList(channel, time);
    }

    // Has the chat work out the dot from the recorded times before reading it, so the result is
    // never one left from an earlier step.
    bool Unread(int channel = Channel)
    {
        RedDotItem& dot = RowDot(ChatType::FRIEND, channel);
        Chat().ShowOrHideRedDot(channel, ChatType::FRIEND);
        return dot.IsDotActive();
    }
};

TEST_F(LastSeen, AChannelIsUnreadWhileItsNewestMessageIsLaterThanWhatWasSeen)
{
    // The two times follow different rules. The seen time only moves forward: after a look at 3, a
    // look at 0 leaves 3, so a message at 2 is already seen. The newest time takes whatever came
    // last: after 2 and 3, a message at 1 sets it to 1, which is below the seen 2, and the dot
    // goes.
    const struct {
        const char* story;
        std::vector<Change> changes;
        bool unread;
    } cases[] = {
        {"a first message counts as seen", {{Received, 1}}, false},
        {"a first look counts as the newest message", {{Seen, 1}}, false},
        {"a later message", {{Received, 1}, {Received, 2}}, true},
        {"then seen up to it", {{Received, 1}, {Received, 2}, {Seen, 2}}, false},
        {"seen up to an older one", {{Received, 1}, {Received, 3}, {Seen, 2}}, true},
        {"a look back in time does not unsee", {{Received, 1}, {Seen, 3}, {Seen, 0}, {Received, 2}}, false},
        {"an older newest message takes the dot back", {{Received, 2}, {Received, 3}, {Received, 1}}, false},
    };
    int channel = 0;
    for (const auto& [story, changes, unread] : cases) {
        // A channel of its own for each case, so no times carry over from the one before.
        ++channel;
        for (const Change& change : changes)
            Apply(channel, change, At(change.minute));
        EXPECT_EQ(Unread(channel), unread) << story;
    }
}

TEST_F(LastSeen, TheTimesOutliveTheAppAndRollUpToTheTabs)
{
    Chat().AddNewMessageToChannelsLastMessageList(Channel, At(1));
    // The first message counts as seen, so it takes this second one to make the channel unread.
    Chat().AddNewMessageToChannelsLastMessageList(Channel, At(2));
    // The scene is entered anew, and the dot below can only come from the saved times.
    EnterMainScene();

    RedDotItem& dot = RowDot(ChatType::FRIEND, Channel);
    Chat().ShowOrHideRedDot(Channel, ChatType::FRIEND);
    EXPECT_TRUE(dot.IsDotActive());
    EXPECT_TRUE(RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_Friends));
    EXPECT_TRUE(app.Shows("friendsTabBtn/redDot"));

    Chat().SetLastSeenMessageToChannelsLastMessageList(Channel, At(2));
    Chat().ShowOrHideRedDot(Channel, ChatType::FRIEND);
    EXPECT_FALSE(dot.IsDotActive());
    EXPECT_FALSE(RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_Friends));
}

TEST_F(LastSeen, AGroupsDotIsAGroupRowsAndAGamesChatHasNone)
{
    RedDotItem& group = RowDot(ChatType::GROUP, Channel);
    RedDotItem& friendRow = RowDot(ChatType::FRIEND, Channel);

    // The third argument sets the dot outright: no message was recorded in this test, yet it
    // lights. Both rows share a channel number, so the chat type has to pick the right one.
    Chat().ShowOrHideRedDot(Channel, ChatType::GROUP, true);
    EXPECT_TRUE(group.IsDotActive());
    EXPECT_FALSE(friendRow.IsDotActive());
    EXPECT_TRUE(RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_Groups));

    // Hiding the dot for a game chat must not reach the group row with the same channel number.
    Chat().ShowOrHideRedDot(Channel, ChatType::GAMEPLAY, false);
    EXPECT_TRUE(group.IsDotActive());
}

TEST_F(LastSeen, AnUnreadableRecordStartsEmptyAndDeletingItSparesTheRunningTable)
{
    Chat().AddNewMessageToChannelsLastMessageList(Channel, At(1));
    Chat().AddNewMessageToChannelsLastMessageList(Channel, At(2));
    // Time for any save still pending from the two messages, which would otherwise replace the
    // broken text written next.
    engine.Advance(1s);
    platform::Preferences::Instance->SetString("clm", "not a record");
    EnterMainScene();
    EXPECT_TRUE(engine.Logged("LoadData Exception "));
    EXPECT_FALSE(Unread());

    Chat().AddNewMessageToChannelsLastMessageList(Channel, At(3));
    Chat().AddNewMessageToChannelsLastMessageList(Channel, At(4));
    // Deleting drops the saved record only. The times in memory stay, so the channel is still
    // unread until the scene is entered again and finds nothing to load.
    Chat().DeleteLastSeenMessagesData();
    EXPECT_FALSE(platform::Preferences::Instance->HasKey("clm"));
    EXPECT_TRUE(Unread());
    EnterMainScene();
    EXPECT_FALSE(Unread());
}

TEST_F(LastSeen, AChatWithoutAPanelHasNoLastMessage)
{
    // A default DateTime stands for "no message", and is what a chat without a panel must return.
    const QDateTime none = DateTime{}.ToQDateTime();
    EXPECT_EQ(Chat().GetLastMessageDateTime(ChatType::FRIEND, 1), none);
    EXPECT_EQ(Chat().GetLastMessageDateTime(ChatType::GAMEPLAY, 1), none);
}

} // namespace
