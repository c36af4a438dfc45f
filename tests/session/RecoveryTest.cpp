/*
 * Checks how the player's record is kept on the device and uploaded to the hub when the
 * configuration's switches ask for it. A marker derived from the configured key remembers an
 * accepted upload across restarts. Since the switches arrive with the configuration, a change
 * takes effect at the next start or reconnect. Losing the focus also stores the record and the
 * log, which several tests use to prepare their data.
 */
#include "SessionFixture.h"

#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "transport/storage/DataPersistanceUtility.h"
#include "transport/storage/ErrorCatcher.h"

#include <QFile>

using namespace nimbo;
using namespace testing;

namespace {

struct Recovery : SessionFixture {
    void Switches(bool save, bool send, const QString& key = "recovery-7")
    {
        standIn.configs.RecoveryInfo = RecoveryInfo{save, send, key};
    }
    std::vector<RecoverUserDataReq> Uploads() const { return hub.Received<RecoverUserDataReq>(); }

    static bool LogIsKept()
    {
        return bool(
            DataPersistanceUtility::LoadData<Record<ErrorCatcher::LogInfo>>(ErrorCatcher::SavedDataFileName, false));
    }

    // Null when no record is kept.
    static Record<LongerUserInfo> Kept()
    {
        return DataPersistanceUtility::LoadDataFromPreferences<Record<LongerUserInfo>>("ud2");
    }
};

TEST_F(Recovery, TheKeptRecordIsUploadedOnceAcrossRestarts)
{
    Player().Nickname = "Sara";
    Switches(true, true);
    EnterMainScene();
    EXPECT_THAT(Uploads(), IsEmpty());

    // The hub now has another name for the player, which tells its own record apart from the kept
    // one.
    Player().Nickname = "Guest";
    Switches(false, true);
    // An accepted upload ends the app, so this start does not wait for the main scene.
    StartApp();
    ASSERT_EQ(Uploads().size(), 1);
    EXPECT_EQ(Uploads()[0].DeviceID, app.DeviceId());
    EXPECT_TRUE(app.HasQuit());
    EXPECT_FALSE(platform::Preferences::Instance->HasKey("__id__"));
    EXPECT_FALSE(Kept());

    for (int start = 0; start < 2; ++start) {
        EnterMainScene();
        // The name is that of the uploaded record, not the hub's later "Guest".
        EXPECT_EQ(Kept()->Nickname, "Sara");
    }
    EXPECT_EQ(Uploads().size(), 1);
}

TEST_F(Recovery, TheKeyNamesNoFileOfTheAppNorAPathAndTheUploadStillHappensOnce)
{
    // The first key equals a plausible file name of the app and the second climbs out of its
    // folder. The marker must do neither harm and still be found again, or the upload would repeat
    // at each start.
    for (const QString key : {"logs.txt", "../x"}) {
        SCOPED_TRACE(key.toStdString());
        hub.ForgetReceived();
        Switches(true, true, key);
        EnterMainScene();
        platform::Lifecycle::Instance->SetFocus(false);
        ASSERT_TRUE(LogIsKept());

        Switches(false, true, key);
        for (int start = 0; start < 3; ++start)
            EnterMainScene();
        EXPECT_EQ(Uploads().size(), 1);
        EXPECT_TRUE(LogIsKept());
        EXPECT_FALSE(QFile::exists(app.ProfilePath() + "/x"));
    }
}

TEST_F(Recovery, AMarkerUnderTheKeyItselfStillCountsAsTheUpload)
{
    Switches(true, true);
    EnterMainScene();
    // A marker saved under the bare key is honoured too, so the upload is skipped and the app
    // keeps running.
    DataPersistanceUtility::SaveData(1, "recovery-7", false);

    Switches(false, true);
    StartApp();
    EXPECT_TRUE(engine.Logged("recoveryInfoKey == 1"));
    EXPECT_THAT(Uploads(), IsEmpty());
    EXPECT_FALSE(app.HasQuit());
}

TEST_F(Recovery, AnUploadThatIsNotAcceptedIsMadeAgainWithTheNextConfiguration)
{
    Switches(false, true);
    EnterMainScene();
    EXPECT_TRUE(engine.Logged("userInfo == null"));
    // The first configuration found no record to upload; losing the focus stores one for the
    // reconnects below.
    platform::Lifecycle::Instance->SetFocus(false);

    hub.Answer<RecoverUserDataReq>(RecoverUserDataRes{.Result = false});
    Reconnect();
    hub.AnswerNull<RecoverUserDataReq>();
    Reconnect();

    // Neither a refusal nor a null answer sets the marker, so both reconnects upload and the app
    // does not quit.
    EXPECT_EQ(Uploads().size(), 2);
    EXPECT_FALSE(app.HasQuit());
}

TEST_F(Recovery, LosingTheFocusKeepsThePlayerOnceThereIsOne)
{
    Switches(false, false);
    hub.Hold<AuthenticateReq>();
    StartApp();
    platform::Lifecycle::Instance->SetFocus(false);
    hub.Release<AuthenticateReq>();
    engine.Settle();
    platform::Lifecycle::Instance->SetFocus(true);
    // The focus was lost before the player arrived, and regaining it stores nothing. The next loss
    // does.
    EXPECT_FALSE(platform::Preferences::Instance->HasKey("ud2"));

    platform::Lifecycle::Instance->SetFocus(false);
    EXPECT_EQ(Kept()->ID, Player().ID);
}

} // namespace
