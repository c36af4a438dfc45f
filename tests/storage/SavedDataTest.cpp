/*
 * Pins down the stored forms of saved data, in files and in preferences, enciphered and plain, and
 * what loading does when they are absent or damaged. Saving throws when the store fails, while
 * loading falls back to the type's default and logs a line unless the data is merely absent.
 * Restart stands for a new run on the same profile, which separates what reached the disk from
 * what was only in memory.
 */
#include "StorageFixture.h"

#include "transport/storage/DataPersistanceUtility.h"
#include "transport/storage/Encryption.h"
#include "transport/storage/SavedText.h"

#include <QDir>

namespace {

using SavedData = StorageFixture;
using Data = DataPersistanceUtility;

TEST_F(SavedData, TheCipherGivesTheTextsThatDevicesAlreadyHold)
{
    // Set before the first use of the cipher, because the expected texts hold for this identifier
    // only.
    Preferences().SetString("__id__", "AAECAwQFBgcICQoLDA0ODw==");
    const std::pair<QString, QString> rows[]{
        {"", "AA=="},
        {"abc", "M7QJ0FLs0hAF"},
        {"12345678", "XbAijokopfIA"},
        {"سلام دنیا", "VRoa4LIzN8HjbVTnQIfgb0uJeHGmZDz7Bw=="},
    };
    for (const auto& [plain, enciphered] : rows) {
        EXPECT_EQ(Encryption::Encrypt(plain), enciphered);
        // Whitespace ahead of the enciphered text is skipped.
        EXPECT_EQ(Encryption::Decrypt(" \n" + enciphered), plain);
    }
    for (const char* malformed : {"", "AA=", "AA", "A*==", "CQ==", "AAAAAAAAAAAJ"})
        EXPECT_THROW(Encryption::Decrypt(malformed), std::runtime_error) << malformed;
}

TEST_F(SavedData, TheKeyLastsAsLongAsTheIdentifierAndAtLeastForTheRun)
{
    // Long enough that the same bytes read with another key are all but sure not to pass for a number.
    constexpr int Saved = 7'654'321;
    Data::SaveData(Saved, "seven", true);
    // The enciphered save above created the identifier, which is stored as base64 of 16 bytes.
    const QByteArray guid = QByteArray::fromBase64(Preferences().GetString("__id__").toLatin1());
    ASSERT_EQ(guid.size(), 16);
    EXPECT_EQ(guid[7] >> 4, 4) << "the version lies in the high byte of a little-endian field";

    Restart();
    EXPECT_EQ(Data::LoadData<int>("seven", true), Saved);
    // The running device goes on with the key it has. Only after the next Restart does a new
    // identifier give another key, which cannot read the old file.
    Preferences().DeleteAll();
    EXPECT_EQ(Data::LoadData<int>("seven", true), Saved);

    Restart();
    EXPECT_EQ(Data::LoadData<int>("seven", true), 0);
    EXPECT_TRUE(engine.Logged("LoadData Exception "));
}

TEST_F(SavedData, APreferenceIsEncipheredAndStoredAtOnce)
{
    // Reads the file on disk rather than Preferences(), which could answer from memory.
    const auto stored = [this] { return *platform::Folder(profile.path()).Read(platform::Profile::PreferencesFile); };

    Data::SaveDataToPreferences(Text("hub.example"), "host");
    // What is enciphered is the JSON, quotes included, and the same text enciphers the same way
    // each time.
    EXPECT_TRUE(stored().contains(Encryption::Encrypt("\"hub.example\"").toLatin1()));
    Restart();
    EXPECT_EQ(Data::LoadDataFromPreferences<Text>("host"), "hub.example");

    Data::DeletePreferencesData("host");
    EXPECT_FALSE(stored().contains("host"));
}

TEST_F(SavedData, AFileHoldsOneTextAfterItsHeaderAndLength)
{
    EXPECT_EQ(Data::SaveData(123, "plain", false), "123");
    // 22 bytes of header, the length 03, the text 31 32 33 and a closing 0b.
    EXPECT_EQ(Files().Read("plain")->toHex(), "0001000000ffffffff01000000000000000601000000033132330b");
    EXPECT_EQ(Data::SaveData(true, "secret", true), Encryption::Encrypt("true"));

    // The length takes seven bits a byte, lowest first, with the high bit set while more follow:
    // 128 becomes 80 01.
    for (const auto& [size, length] : {std::pair(127, "7f"), {128, "8001"}, {16384, "808001"}}) {
        // The JSON quotes add the two characters left out here.
        const Text text(size - 2, 'x');
        Data::SaveData(text, "long", false);
        // Cuts off the header in front, then the text and the closing byte behind, which leaves
        // the length.
        EXPECT_EQ(Files().Read("long")->mid(22).chopped(size + 1).toHex(), length);
        EXPECT_EQ(Data::LoadData<Text>("long", false), text);
    }
}

TEST_F(SavedData, WhatIsAbsentGivesTheDefaultSilently)
{
    Files().Write("empty", {});

    EXPECT_EQ(Data::LoadData<int>("empty", false), 0);
    EXPECT_TRUE(Data::LoadData<Text>("absent", true).isNull());
    EXPECT_TRUE(Data::LoadDataFromPreferences<List<int>>("absent").IsNull());
    EXPECT_THAT(engine.log, testing::IsEmpty());
}

TEST_F(SavedData, WhatIsDamagedGivesTheDefaultAndALine)
{
    const QByteArray good = SavedText::Wrap("12");
    // In turn: no header, a length that never ends, a wrong closing byte, and two intact wrappings
    // whose JSON is not an int.
    QByteArrayList files{"junk", good.left(22) + QByteArray(9, '\xff'), good.chopped(1) + 'x', SavedText::Wrap("[1]"),
                         SavedText::Wrap("1 2")};
    // Starts at one byte, since an empty file counts as absent and would log nothing.
    for (qsizetype size = 1; size < good.size(); ++size)
        files << good.left(size);
    for (const QByteArray& file : files) {
        Files().Write("file", file);
        EXPECT_EQ(Data::LoadData<int>("file", false), 0) << file.toHex().data();
    }

    // The last one deciphers to a valid number, but 70000 is beyond the 65535 that the type holds.
    const QStringList preferences{"", "not base64", Encryption::Encrypt("{"), Encryption::Encrypt("70000")};
    for (const QString& preference : preferences) {
        Preferences().SetString("port", preference);
        EXPECT_EQ(Data::LoadDataFromPreferences<std::uint16_t>("port"), 0) << qPrintable(preference);
    }
    EXPECT_EQ(engine.log.filter("LoadData Exception ").size(), files.size() + preferences.size());
}

TEST_F(SavedData, ANameThatLeavesTheFolderOrAStoreThatFailsIsAnError)
{
    EXPECT_THROW(Data::SaveData(1, "../outside", false), platform::Failure);
    EXPECT_EQ(Data::LoadData<int>("../device-id", false), 0);
    EXPECT_TRUE(engine.Logged("LoadData Exception "));

    // A folder in the place of the preferences file makes writing it fail.
    ASSERT_TRUE(QDir(profile.path()).mkdir(platform::Profile::PreferencesFile));
    EXPECT_THROW(Data::SaveDataToPreferences(1, "key"), platform::Failure);
}

TEST_F(SavedData, AWipeQuitsAndNothingIsSavedOnTheWayOut)
{
    const auto saveAll = [] {
        Data::SaveData(1, "file", true);
        Data::SaveDataToPreferences(1, "enciphered");
        Preferences().SetInt("plain", 1);
    };
    saveAll();
    // Saves again while the app quits, which would bring back the file, the keys and the
    // identifier if those writes still took effect.
    QObject::connect(&Lifecycle(), &platform::Lifecycle::Quitting, saveAll);

    Data::DeleteAllPlayerData();

    EXPECT_TRUE(Lifecycle().IsQuitting());
    Restart();
    EXPECT_FALSE(Files().Contains("file"));
    for (const char* key : {"__id__", "enciphered", "plain"})
        EXPECT_FALSE(Preferences().HasKey(key)) << key;
}

} // namespace
