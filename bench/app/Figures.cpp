/*
 * Turns the samples collected from the bench's runs into medians and prints them against their
 * targets. Each table is first built as an array of Measure rows and then handed to PrintTable,
 * which works out the ratio and the verdict. The medians are looked up while the array is built,
 * so a sample that no run reported throws before any row of that table is printed. PrintMeasures
 * ends by calling PrintOpenings, which needs only the tour's samples and can also be called alone.
 */
#include "Figures.h"

#include "Samples.h"
#include "platform/Failure.h"

#include <QStringList>

#include <algorithm>
#include <span>

namespace bench {
namespace {

// In milliseconds, about 16.67, the unit of the samples it is compared with.
constexpr double FrameAt60Hz = 1000.0 / 60;
// A window's opening, of the main thread's time: the first within some two and a half 60 Hz frames, a later one within
// less than one, so that a phone several times slower than a core here still opens it within a few frames.
constexpr double FirstOpeningLimit = 40;
constexpr double LaterOpeningLimit = 12;
// In milliseconds, taken off the lobby's median before it is compared with the bare program's
// first frame.
constexpr double LoadingSceneWait = 1000;

// One row of a table, met when median / baseline is at most highestRatio. The baseline is either
// another measured median, with a ratio such as 1.2 as the allowance, or a fixed limit, usually
// with a ratio of 1. Median and baseline must be in the same unit, which is printed after both; an
// empty unit marks a plain number.
struct Measure {
    QString name;
    double median;
    double baseline;
    const char* unit;
    double highestRatio;
};

// Picks the window with the highest median among the samples named kind + window, and puts its
// name in the row's title. The list must hold at least one name, since the maximum of an empty
// range is undefined. First and later openings are searched separately, so their two rows may name
// different windows.
Measure SlowestOpening(const Figures& app, const QString& kind, const QString& title, const QStringList& windows,
                       double limit)
{
    const QString slowest = std::ranges::max(windows, {}, [&](const QString& name) { return app.Median(kind + name); });
    return {QString("%1 (%2)").arg(title, slowest), app.Median(kind + slowest), limit, "ms", 1};
}

void PrintTable(const char* title, std::span<const Measure> measures)
{
    std::printf("\n%-62s %12s %12s %7s %7s\n", title, "Median", "Baseline", "Ratio", "Target");
    for (const auto& [name, median, baseline, unit, highestRatio] : measures) {
        const double ratio = median / baseline;
        // The verdict uses the unrounded ratio, so 1.2004 against a target of 1.2 prints as 1.200
        // and still reads MISSED. A ratio equal to the target is met.
        std::printf("%-62s %8.2f %-3s %8.2f %-3s %7.3f %7.2f  %s\n", qPrintable(name), median, unit, baseline, unit,
                    ratio, highestRatio, ratio <= highestRatio ? "met" : "MISSED");
    }
}

// A growth in MiB as MB, against a limit in MB.
Measure Growth(const QString& name, double growthMiB, double limitMB)
{
    // A MiB is 1,048,576 bytes and a MB 1,000,000, so a growth of 4.8 MiB becomes 5.03 MB and
    // misses a limit of 5 MB.
    constexpr double BytesInMiB = 1 << 20;
    return {name, growthMiB * BytesInMiB / 1e6, limitMB, "MB", 1};
}

} // namespace

double Figures::Median(const QString& name) const
{
    // Add creates an entry only together with its first value, so a name that passes this check
    // has at least one value and the index arithmetic below can't underflow.
    if (!Has(name))
        throw platform::Failure(QString("No run reported '%1'").arg(name));
    // A copy, so that sorting leaves the stored samples in the order they were added.
    std::vector<double> values = m_samples.at(name);
    std::ranges::sort(values);
    // With an odd count both indexes meet on the middle value: five values give 2 and 2. With an
    // even count they are the two middle ones, averaged: four values give 1 and 2.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

QStringList Figures::NamesAfter(const QString& prefix) const
{
    QStringList names;
    // The map keeps its keys sorted, so the names come out in a stable order. Every sample that
    // begins with the prefix is listed, so a prefix must not also begin the names of an unrelated
    // group of samples.
    for (const auto& [name, values] : m_samples) {
        if (name.startsWith(prefix))
            names << name.mid(prefix.size());
    }
    return names;
}

void PrintMeasures(const Figures& app, const Figures& bare, const Figures& liveChat, const Figures& shopAndEvents,
                   const Figures& reopening, const Figures& games)
{
    using namespace sample;

    // The windows are found from the samples themselves, so a new one joins the tables once its
    // first opening is reported. Its later opening must be reported too, or the lookup of its
    // median throws.
    const QStringList windows = app.NamesAfter(FirstOpening);
    QStringList pageless = windows;
    // Only the presence of the HasPage sample counts here, not its value.
    pageless.removeIf([&](const QString& name) { return app.Has(HasPage + name); });
    // The name is the prefix followed by the count, which must match what the tour reported: the
    // same count constant has to be used on both sides.
    const auto scrollFrame = [&](int tables) { return app.Median(ScrollFrame + QString::number(tables)); };
    const auto cosmeticsScrollFrame
        = [&](int items) { return app.Median(CosmeticsScrollFrame + QString::number(items)); };
    const auto boardScrollFrame = [&](int rows) { return app.Median(BoardScrollFrame + QString::number(rows)); };
    const auto chatScrollFrame = [&](int texts) { return app.Median(ChatScrollFrame + QString::number(texts)); };
    const auto friendsScrollFrame
        = [&](int friends) { return app.Median(FriendsScrollFrame + QString::number(friends)); };

    // The whole app's measures, one row each, and a row for each part of those that have two.
    const Measure whole[] = {
        {"Start to first frame", app.Median(FirstFrame), bare.Median(FirstFrame), "ms", 1.5},
        {"Start to the lobby's first frame, less the 1 s wait", app.Median(LobbyFrame) - LoadingSceneWait,
         bare.Median(FirstFrame), "ms", 4},
        {"Resident memory in the lobby, before any page", app.Median(Resident), bare.Median(Resident), "MiB", 2},
        SlowestOpening(app, FirstOpening, "Slowest window, first opening", windows, FirstOpeningLimit),
        SlowestOpening(app, LaterOpening, "  later opening", windows, LaterOpeningLimit),
        {"A reply's last byte to its callback: hub", app.Median(HubReply), FrameAt60Hz, "ms", 1},
        {"  chat", app.Median(ChatReply), FrameAt60Hz, "ms", 1},
        {"Processor use hidden, hub and chat connected, of a core", app.Median(HiddenUse), 100, "%", 0.01},
        Growth("Memory growth from the 20th to the 200th game", games.Median(GamesGrowth), 5),
        Growth("Memory growth over 20 openings of every window", reopening.Median(WindowsReopenedGrowth), 2),
    };
    // Printed before the parts are looked up, so a sample missing among those doesn't cost this
    // table.
    PrintTable("The whole app", whole);

    // Some rows use the ratio in their own way. A share of a core has 100 as baseline and 0.01 as
    // target, so 0.8 % gives 0.008 and is met, while 1.5 % is missed. The rows made by a refresh
    // have a target of 0, so a median of a single row already misses. The chat's memory after 20
    // openings is itself a ratio, hence the baseline of 1. The games tab's use is the difference
    // of two medians, which takes out what the page costs on its chat tab.
    const Measure parts[] = {
        {"First frame that shows the loading scene", app.Median(LoadingFrame), bare.Median(FirstFrame), "ms", 1.5},
        SlowestOpening(app, FirstOpening, "Slowest first opening without a web page", pageless, FirstOpeningLimit),
        SlowestOpening(app, LaterOpening, "Slowest later opening without a web page", pageless, LaterOpeningLimit),
        {"Frame time scrolling 1,000 tables, against 20", scrollFrame(ManyTables), scrollFrame(FewTables), "ms", 1.2},
        {"Frame time scrolling 500 cosmetics, against 20", cosmeticsScrollFrame(ManyCosmetics),
         cosmeticsScrollFrame(FewCosmetics), "ms", 1.2},
        {"Frame time scrolling a board of 1,000 rows, against 20", boardScrollFrame(ManyBoardRows),
         boardScrollFrame(FewBoardRows), "ms", 1.2},
        {"Processor use hidden after 1,000 friends, of a core", app.Median(HiddenUse), 100, "%", 0.01},
        {"Chat: 200 friends' panels made and joined", app.Median(ChatPanels), FrameAt60Hz, "ms", 1},
        {"  a history of 10,000 texts opened and shown", app.Median(ChatHistory), FirstOpeningLimit, "ms", 1},
        {"  frame time scrolling it, against 20 texts", chatScrollFrame(ManyChatTexts), chatScrollFrame(FewChatTexts),
         "ms", 1.2},
        {"  memory for each text held", app.Median(ChatMessageMemory), 2, "KiB", 1},
        {"  100 pushes into the open chat", app.Median(ChatPushes), FrameAt60Hz, "ms", 1},
        {"  memory after 20 openings, against the first", app.Median(ChatReopenedMemory), 1, "", 1.05},
        {"People: first opening with 1,000 friends", app.Median(FriendsFirstOpening), FirstOpeningLimit, "ms", 1},
        {"  later opening", app.Median(FriendsLaterOpening), LaterOpeningLimit, "ms", 1},
        {"  a status reply for them all, reordered", app.Median(FriendsStatus), FrameAt60Hz, "ms", 1},
        {"  frame time scrolling them, against 20", friendsScrollFrame(ManyFriends), friendsScrollFrame(FewFriends),
         "ms", 1.2},
        {"  resident memory after their part, against the lobby", app.Median(FriendsResident), app.Median(Resident),
         "MiB", 1.2},
        {"Tutorial: a step changed over a chat", app.Median(TutorialStep), FrameAt60Hz, "ms", 1},
        {"  each frame of its moves after", app.Median(TutorialStepFrame), FrameAt60Hz, "ms", 1},
        {"  hidden while a step waits, of a core", app.Median(TutorialHiddenUse), 100, "%", 0.01},
        {"Feed: a line pushed with 30 shown", app.Median(FeedPush), FrameAt60Hz, "ms", 1},
        {"Groups: first opening with 10 public and 200 private", app.Median(GroupsFirstOpening), FirstOpeningLimit,
         "ms", 1},
        {"  later opening", app.Median(GroupsLaterOpening), LaterOpeningLimit, "ms", 1},
        {"  a refresh that returns the same groups", app.Median(GroupsRefresh), FrameAt60Hz, "ms", 1},
        {"  rows that it made", app.Median(GroupsRefreshRows), 1, "", 0},
        {"  games tab with 200 rooms, less its chat tab", app.Median(GroupRoomsUse) - app.Median(GroupChatTabUse), 100,
         "%", 0.01},
        {"Hidden with a live-chat text each second, of a core", liveChat.Median(HiddenLiveChatUse), 100, "%", 0.01},
        {"Shop and events: memory after their windows, against the lobby", shopAndEvents.Median(ShopAndEventsResident),
         shopAndEvents.Median(Resident), "MiB", 1.25},
        {"  each frame of a wheel's spin, the median", shopAndEvents.Median(WheelSpinFrame), FrameAt60Hz, "ms", 1},
        {"  the slowest", shopAndEvents.Median(WheelSpinSlowestFrame), FrameAt60Hz, "ms", 1},
    };

    PrintTable("Parts", parts);

    // For information only, without a target. The seconds for each game are averaged over the
    // games after the 20th, so the warm-up isn't in them.
    std::printf(
        "\nGames, each with a reconnect and a chat: %.1f s each; resident %.1f MiB after the 20th, %.1f MiB after "
        "the 200th\n",
        games.Median(GameSeconds), games.Median(GamesResidentFirst), games.Median(GamesResidentLast));

    PrintOpenings(app);
}

void PrintOpenings(const Figures& app)
{
    using namespace sample;

    // These rows also stand in the parts table, with the same limits; a change to one must be made
    // in the other for the two to agree.
    const Measure openings[] = {
        {"Chat: 100 pushes into the open chat", app.Median(ChatPushes), FrameAt60Hz, "ms", 1},
        {"People: first opening with 1,000 friends", app.Median(FriendsFirstOpening), FirstOpeningLimit, "ms", 1},
        {"  later opening", app.Median(FriendsLaterOpening), LaterOpeningLimit, "ms", 1},
        {"Groups: first opening with 10 public and 200 private", app.Median(GroupsFirstOpening), FirstOpeningLimit,
         "ms", 1},
        {"  later opening", app.Median(GroupsLaterOpening), LaterOpeningLimit, "ms", 1},
    };
    PrintTable("Openings within the tour", openings);

    std::printf("\n%-62s %12s %12s %12s %12s\n", "Window: main thread's time, then wall clock", "First", "Later",
                "First wall", "Later wall");
    // One verdict covers both openings, and only the main thread's time decides it; the wall clock
    // is shown for comparison. A first opening of 38 ms passes its limit of 40, but a later one of
    // 13 ms exceeds 12, so that window reads MISSED.
    for (const QString& name : app.NamesAfter(FirstOpening)) {
        const double first = app.Median(FirstOpening + name);
        const double later = app.Median(LaterOpening + name);
        std::printf("%-62s %8.2f ms  %8.2f ms  %8.2f ms  %8.2f ms  %s\n", qPrintable(name), first, later,
                    app.Median(FirstOpeningWall + name), app.Median(LaterOpeningWall + name),
                    first <= FirstOpeningLimit && later <= LaterOpeningLimit ? "" : "MISSED");
    }
}

} // namespace bench
