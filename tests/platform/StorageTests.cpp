/*
 * Checks what the platform keeps on disk: preferences, data files and the device identifier. A
 * test changes something through the static Instance pointers, then rebuilds the platform over the
 * same temporary profile, so that what it reads next must have come from files. Others damage,
 * block or inspect the files directly through the profile folder. Instance has to be read afresh
 * after each restart, since the earlier object is gone.
 */
#include "platform/LocalPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

using namespace platform;

namespace {

// The first two fields of statm are counts of pages, and only the second, the resident ones, is
// used. With pages of 4096 bytes, 25600 of them give 100 MiB.
double ResidentMiB()
{
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double(getpagesize()) / (1024 * 1024);
}

class Storage : public testing::Test {
protected:
    // The old platform is destroyed before the next is built, so two never work on one profile at
    // the same time.
    void Restart()
    {
        running.reset();
        running.emplace(profile.Path());
    }

    // The order of these members matters: the profile's path comes from scratch, and the platform
    // is destroyed before the directory beneath it is removed.
    QTemporaryDir scratch;
    Folder profile{scratch.filePath("profile")};
    std::optional<LocalPlatform> running{std::in_place, profile.Path()};
};

TEST_F(Storage, PreferencesOutliveARestart)
{
    Preferences::Instance->SetInt("coins", -7);
    Preferences::Instance->SetString("name", "سارا \"S\"\n");
    Preferences::Instance->SetInt("gone", 1);
    Preferences::Instance->DeleteKey("gone");

    Restart();

    EXPECT_EQ(Preferences::Instance->GetInt("coins"), -7);
    EXPECT_EQ(Preferences::Instance->GetString("name"), "سارا \"S\"\n");
    EXPECT_FALSE(Preferences::Instance->HasKey("gone"));
    // A value of the other type counts as absent: "name" holds text, so asking for a number gives
    // the default 5.
    EXPECT_EQ(Preferences::Instance->GetInt("name", 5), 5);
    EXPECT_EQ(Preferences::Instance->GetString("coins", "none"), "none");
}

TEST_F(Storage, AChangeIsStoredWithoutASaveOrACleanExit)
{
    Preferences::Instance->SetInt("seen", 1);

    // One turn of the event loop has to be enough to write the file, as nothing here calls Save or
    // ends the platform.
    QCoreApplication::processEvents();

    EXPECT_TRUE(profile.Read(Profile::PreferencesFile).value().contains("seen"));
}

// A table that is written again and again under one key, as the chat's last-seen times are, takes its own size only.
TEST_F(Storage, RewritingAKeyKeepsOnlyItsLatestValue)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer holds freed memory back, so resident memory tells nothing here";
#endif
    constexpr int Writes = 30;
    constexpr qsizetype Length = 1 << 20; // 2 MiB each
    // The first value is stored before measuring, so the starting figure already includes one
    // table.
    Preferences::Instance->SetString("table", QString(Length, 'a'));
    QCoreApplication::processEvents();
    const double before = ResidentMiB();

    for (int write = 1; write <= Writes; ++write) {
        // The letter differs from the previous one at each pass, so each write is a real change.
        // The last is 30 % 26 = 4, an 'e'.
        Preferences::Instance->SetString("table", QString(Length, QChar('a' + write % 26)));
        QCoreApplication::processEvents();
    }

    // Keeping all thirty values would add about 60 MiB, far above this limit, while 16 leaves room
    // for passing buffers.
    EXPECT_LT(ResidentMiB() - before, 16);
    EXPECT_EQ(Preferences::Instance->GetString("table"), QString(Length, QChar('a' + Writes % 26)));
    Restart();
    EXPECT_EQ(Preferences::Instance->GetString("table"), QString(Length, QChar('a' + Writes % 26)));
}

TEST_F(Storage, DamagedPreferencesGiveAnEmptyStoreThatWorks)
{
    // Among these are an object cut short, an array where an object belongs, and bytes that are
    // not UTF-8.
    for (const char* damaged : {"", "{\"a\": 1", "[1]", "\xff\xfe"}) {
        profile.Write(Profile::PreferencesFile, damaged);
        Restart();
        EXPECT_FALSE(Preferences::Instance->HasKey("a")) << damaged;

        // The store must also be able to replace the damaged file, which the second restart shows.
        Preferences::Instance->SetInt("a", 2);
        Restart();
        EXPECT_EQ(Preferences::Instance->GetInt("a"), 2) << damaged;
    }
}

TEST_F(Storage, AFailedSaveIsReportedAndTriedAgain)
{
    // A folder takes the very name of the preferences file, so saving cannot put a file there.
    const Folder obstacle = profile.Subfolder(Profile::PreferencesFile);
    obstacle.Write("file", "");
    Preferences::Instance->SetInt("a", 1);
    EXPECT_FALSE(Preferences::Instance->Save());

    obstacle.Wipe();

    // Nothing was set since the failure, so this writes the file only if the failed save left its
    // change pending.
    EXPECT_TRUE(Preferences::Instance->Save());
    EXPECT_TRUE(profile.Contains(Profile::PreferencesFile));
}

TEST_F(Storage, AFileIsReplacedRatherThanWrittenOver)
{
    const DataFolder& data = *DataFolder::Instance;
    data.Write("note", "the old content");
    // The open handle stays with the file it was opened on. Had the write gone into that same
    // file, the handle would read "new" below.
    QFile old(data.PathOf("note"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));

    data.Write("note", "new");

    EXPECT_EQ(old.readAll(), "the old content");
    EXPECT_EQ(data.Read("note"), "new");
    data.Remove("note");
    EXPECT_EQ(data.Read("note"), std::nullopt);
}

TEST_F(Storage, ANameCannotLeadOutOfTheDataFolder)
{
    const DataFolder& data = *DataFolder::Instance;
    // The last name is not equal to "..", yet a C path function would stop at the null character
    // and see just that.
    for (const QString& name :
         QStringList{"", ".", "..", "../device-id", "/tmp/x", "a\\b", QString("..") + QChar::Null}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THROW(data.Read(name), Failure);
        EXPECT_THROW(data.Write(name, "x"), Failure);
        EXPECT_THROW(data.Remove(name), Failure);
        EXPECT_THROW(data.Subfolder(name), Failure);
    }
}

TEST_F(Storage, OnlyTheDeviceIdentifierSurvivesBothWipes)
{
    const QString identifier = Device::Instance->UniqueIdentifier();
    Preferences::Instance->SetInt("a", 1);
    DataFolder::Instance->Subfolder("pictures").Write("cat", "x");
    Restart();

    Preferences::Instance->DeleteAll();
    DataFolder::Instance->Wipe();
    Restart();

    EXPECT_FALSE(Preferences::Instance->HasKey("a"));
    EXPECT_FALSE(DataFolder::Instance->Contains("pictures"));
    EXPECT_EQ(Device::Instance->UniqueIdentifier(), identifier);
}

TEST_F(Storage, EachProfileHasASecretIdentifierOfItsOwn)
{
    const QString identifier = Device::Instance->UniqueIdentifier();
    EXPECT_THAT(identifier.toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    const QString file = profile.PathOf(Profile::DeviceIdFile);
    // Looks at the read bits of group and others only; the owner's are not tested.
    const auto isSecret = [&] { return !(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther)); };
    EXPECT_TRUE(isSecret());

    // As when it was copied in from elsewhere.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Starting again has to narrow the permissions of an existing file without making a new
    // identifier.
    Restart();
    EXPECT_EQ(Device::Instance->UniqueIdentifier(), identifier);
    EXPECT_TRUE(isSecret());

    running.reset();
    running.emplace(scratch.filePath("another"));

    EXPECT_NE(Device::Instance->UniqueIdentifier(), identifier);
}

} // namespace
