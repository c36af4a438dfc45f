/*
 * Checks how log lines become a saved record: their sorting, counting and cap, and the record's
 * life across runs. CollectedLog puts an ErrorCatcher into a scene manager over the fixture's
 * device. The tests log lines or change the lifecycle, then read the record from the live catcher
 * with Current, or from the file alone with Saved.
 */
#include "StorageFixture.h"

#include "engine/SceneManager.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "transport/storage/ErrorCatcher.h"

using namespace testing;

namespace {

struct CollectedLog : StorageFixture {
    CollectedLog() { Open(); }

    void Open()
    {
        // A scene manager that is still there is destroyed before the next is built, so Open also
        // replaces a running catcher.
        scenes.emplace();
        scenes->Persistent().Create<ErrorCatcher>();
    }

    static ErrorCatcher::LogInfo Saved()
    {
        return DataPersistanceUtility::LoadData<ErrorCatcher::LogInfo>("logs.txt", false);
    }

    static ErrorCatcher::LogInfo Current()
    {
        return wire::FromJson<ErrorCatcher::LogInfo>(ErrorCatcher::instance->SaveAndGetLog());
    }

    static std::vector<std::string> Lines(const List<ErrorCatcher::Logs>& entries)
    {
        std::vector<std::string> lines;
        for (const auto& entry : entries)
            lines.push_back(entry.condition.toStdString()
                            + (entry.count > 1 ? " x" + std::to_string(entry.count) : ""));
        return lines;
    }

    std::optional<SceneManager> scenes;
};

TEST_F(CollectedLog, ANewRecordReadsAsSupportExpects)
{
    EXPECT_EQ(ErrorCatcher::instance->SaveAndGetLog().toStdString(),
              R"({"dateModified":"2026-03-10T15:30:00+03:30","allLogs":[],"infoLogs":[],"errorLogs":[],)"
              R"("technicalLogs":[{"condition":"Game Opened.","stackTrace":"","type":3,)"
              R"("dateTime":"2026-03-10T15:30:00+03:30","count":1}]})");
}

TEST_F(CollectedLog, LinesAreSortedByKindAndARepeatedErrorIsCounted)
{
    // Both passes log from one source line, so errorLogs folds them into one entry with count 2,
    // while allLogs keeps a line for each.
    for (int i = 0; i < 2; ++i)
        Log::Error("lost");
    Log::Error("lost"); // from another place
    Log::Warning("ignored");
    Log::Assertion("ignored");
    Log::Info("news");
    Log::Exception(std::runtime_error("thrown"));

    const auto logs = Current();
    EXPECT_THAT(Lines(logs.allLogs), ElementsAre("lost", "lost", "lost", "news", "thrown"));
    EXPECT_THAT(Lines(logs.errorLogs), ElementsAre("lost x2", "lost", "thrown"));
    EXPECT_THAT(Lines(logs.infoLogs), ElementsAre("news"));
    EXPECT_EQ(logs.infoLogs.At(0).stackTrace, "");
    EXPECT_EQ(logs.errorLogs.At(2).type, 4);
}

TEST_F(CollectedLog, EachAdditionBeyondTheCapDropsOneEntry)
{
    // These are 51 errors, "0" to "50", so the last one pushes out "0".
    for (int i = 0; i <= 50; ++i)
        Log::Error(QString::number(i));
    EXPECT_EQ(Current().errorLogs.At(0).condition, "1");

    // A lower cap does not trim the lists at once: the next error adds one entry and drops one, so
    // 50 remain and allLogs now begins with "2".
    ErrorCatcher::instance->MaxLogCount = 10;
    Log::Error("one more");
    EXPECT_EQ(Current().errorLogs.size(), 50);
    EXPECT_EQ(Current().allLogs.At(0).condition, "2");
}

TEST_F(CollectedLog, TheRecordIsSavedWhenTheAppIsLeftAndSpansRuns)
{
    Log::Error("first run");
    Lifecycle().SetFocus(false);
    EXPECT_THAT(Lines(Saved().errorLogs), ElementsAre("first run"));
    const DateTime begun = Saved().dateModified;

    Lifecycle().SetPaused(true);
    Lifecycle().SetPaused(false);
    Lifecycle().Quit();
    EXPECT_THAT(Lines(Current().technicalLogs),
                ElementsAre("Game Opened.", "Game Paused.", "Game Resumed.", "Game Closed."));

    // The scenes end before Restart replaces the device, the order in which the fixture's own
    // destruction takes them.
    scenes.reset();
    engine.Advance(1h);
    Restart();
    Open();
    Lifecycle().SetPaused(true);
    Lifecycle().SetPaused(false);
    // Four lines come from the first run. The last resume is missing because the file was last
    // written at the pause.
    EXPECT_THAT(Lines(Saved().technicalLogs), ElementsAre(_, _, _, _, "Game Opened.", "Game Paused."));
    EXPECT_EQ(Saved().dateModified, begun);
}

TEST_F(CollectedLog, AFileThatCannotBeReadOrWrittenCostsOnlyTheOldRecord)
{
    // A folder takes the log file's name, so the catcher can neither load nor save there.
    Files().Subfolder("logs.txt").Write("in the way", {});
    Open();

    Lifecycle().SetFocus(false);

    Files().Wipe();
    EXPECT_THAT(Lines(Current().errorLogs), ElementsAre(HasSubstr("cannot write")));
}

} // namespace
