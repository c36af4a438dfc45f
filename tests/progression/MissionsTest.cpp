#include "standin/families/Missions.h"
#include "appdriver/AppTest.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "platform/Preferences.h"
#include "progression/events/missions/DailyMissionInHeader.h"
#include "progression/events/missions/DailyMissionItem.h"
#include "progression/events/missions/UI_DailyMission.h"
#include "shell/UI_Manager.h"
#include "shell/time/Utility.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

#include <QColor>
#include <QQuickItem>

using namespace nimbo;

namespace {

RewardInfo Pays(int coins, int xp = 0)
{
    RewardInfo reward;
    reward.Coin = coins;
    reward.XP = xp;
    return reward;
}

MissionTask Mission(int id, int required, RewardInfo reward, AppSectionsEnum section = AppSectionsEnum::GamesTab,
                    int sectionId = 0)
{
    return {.ID = id,
            .Reward = reward,
            .Image = "play.svg",
            .RequiredAmount = required,
            .Action = SectionInfo{.Name = section, .ID = sectionId},
            .LocalisedTitle = LocaliseString{.Fa = QString("مأموریت %1").arg(id), .En = QString("Mission %1").arg(id)}};
}

struct Missions : AppTest {
    Missions()
    {
        // Any game counts for the first, only wins of noughts and crosses for the second, and four in a row for the
        // third, which pays experience.
        using Task = standin::DailyMissions::Task;
        Catalogue().catalogue = List<Task>{
            Task{.Mission = Mission(1, 3, Pays(60))},
            Task{.Mission = Mission(2, 2, Pays(120), AppSectionsEnum::QuickMatch, 2), .GameID = 2, .WinsOnly = true},
            Task{.Mission = Mission(3, 1, Pays(0, 50), AppSectionsEnum::Profile), .GameID = 3},
        };
    }

    standin::DailyMissions& Catalogue() { return standin::DailyMissions::Of(standIn); }
    standin::DailyMissions::Set& StandInSet() { return *Catalogue().Current(Player()); }
    void SetProgress(int missionId, int amount)
    {
        for (auto& mission : StandInSet().List.Edit())
            if (mission->ID == missionId)
                mission.Edit().CurrentAmount = amount;
    }

    // Into the lobby, with the set marked as seen so that the start does not open the window by itself.
    void Enter()
    {
        EnterMainScene();
        platform::Preferences::Instance->SetInt("SeenDailyMission" + StandInSet().Key, 1);
        engine.Advance(3s);
    }

    void OpenFromHeader()
    {
        app.Tap("dailyMissionBtn");
        engine.Advance(0.5s);
        ASSERT_TRUE(app.Shows("UI_DailyMission"));
    }

    // A game of noughts and crosses that the player has just finished.
    void FinishGame(bool won)
    {
        standin::Room room;
        room.terms.GameID = 2;
        room.seats.push_back({.player = standin::CardOf(Player())});
        if (won)
            room.winners = {Player().ID};
        standIn.rooms.Finished.Raise(&room);
    }

    static UI_DailyMission& Window()
    {
        return *static_cast<UI_DailyMission*>(UI_Manager::Instance->GetWindow(WindowType::DailyMission));
    }
    QString Row(int index, const QString& control) { return QString("missionItem[%1]/%2").arg(index).arg(control); }
    static Record<nimbo::Missions>& SessionSet() { return NetworkManager::Instance->InitialDailyMissions; }
    static Record<MissionTask> First() { return *SessionSet()->List.begin(); }
    int Coins() const { return NetworkManager::ActiveUser->Resource->Coin; }
    int StandInCoins() { return Player().Resource->Coin; }
    QString Header() { return app.TextOf("dailyMissionBtn/countText"); }
    QString NoticeCounter() { return app.TextOf("dailyMissionNotif/filler"); }
};

TEST_F(Missions, TheHeaderCountsTheSetAndOpensTheWindowWithARowForEachMission)
{
    SetProgress(1, 1);
    SetProgress(3, 1);
    Enter();
    EXPECT_EQ(Header(), Texts::Digits("1/3"));
    EXPECT_TRUE(app.Shows("dailyMissionBtn/inProgressIcon"));
    EXPECT_FALSE(app.Shows("dailyMissionBtn/completedIcon"));
    // A done mission waits for its claim, so the set asks for attention; the tap takes the dot away.
    EXPECT_TRUE(app.Shows("dailyMissionBtn/reddot"));

    OpenFromHeader();
    EXPECT_FALSE(app.Shows("dailyMissionBtn/reddot"));
    ASSERT_EQ(app.Count("missionItem"), 3);
    EXPECT_EQ(app.TextOf(Row(0, "descText")), "مأموریت 1");
    EXPECT_EQ(app.Property(Row(0, "filler"), "text").toString(), Texts::Digits("1/3"));
    EXPECT_TRUE(app.Shows(Row(0, "goBtn")));
    EXPECT_FALSE(app.Shows(Row(0, "claimBtn")));
    EXPECT_EQ(app.Property(Row(1, "rewardText"), "art").toString(), "coin");
    // Experience shows only when the mission pays no coins; a done mission offers its claim and no way to play.
    EXPECT_EQ(app.Property(Row(2, "rewardText"), "art").toString(), "xp");
    EXPECT_TRUE(app.Shows(Row(2, "claimBtn")));
    EXPECT_FALSE(app.Shows(Row(2, "goBtn")));
}

TEST_F(Missions, NoBarsFillRunsOverItsCountInEitherLanguage)
{
    SetProgress(1, 1);
    SetProgress(2, 1);
    SetProgress(3, 1);
    Enter();
    OpenFromHeader();
    for (const int language : {LocalizationManager::Persian, LocalizationManager::English}) {
        LocalizationManager::ChangeLanguage(language);
        engine.Advance(0.5s);
        const QList<QQuickItem*> items = app.VisibleItems();
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", language " << language);
            const QQuickItem* bar = app.Find(Row(row, "filler"));
            ASSERT_TRUE(bar);
            const auto* label = bar->property("label").value<QQuickItem*>();
            const QQuickItem* ground = app.Find(Row(row, "filler/labelGround"));
            const QQuickItem* fill = app.Find(Row(row, "filler/fill"));
            ASSERT_TRUE(label && ground && fill);
            EXPECT_EQ(label->property("text"), bar->property("text"));
            // The count lies whole on an opaque ground, and that lies over whatever the fill draws.
            EXPECT_TRUE(
                ground->mapRectToScene(ground->boundingRect()).contains(label->mapRectToScene(label->boundingRect())));
            EXPECT_EQ(ground->property("color").value<QColor>().alphaF(), 1.0);
            for (const QQuickItem* item : items) {
                if (item == fill || item->parentItem() == fill) {
                    EXPECT_LT(items.indexOf(item), items.indexOf(ground));
                }
            }
        }
    }
}

TEST_F(Missions, AClaimCreditsTheRewardOnceAndAsksForALevelCheck)
{
    Catalogue().catalogue.Edit()[0].Mission.Reward = Pays(60, 20);
    SetProgress(1, 3);
    Enter();
    OpenFromHeader();
    const int coins = Coins();
    const auto levelChecks = hub.Received<GetPlayerXPReq>().size();
    hub.Hold<ClaimDailyMissionReq>();
    app.Tap(Row(0, "claimBtn"));
    engine.Advance(0.1s);
    // While the claim is out, nothing more is sent.
    Window().Rows()[0]->ClaimClicked();
    hub.Release<ClaimDailyMissionReq>();
    engine.Advance(0.5s);

    ASSERT_EQ(hub.Received<ClaimDailyMissionReq>().size(), 1);
    EXPECT_EQ(hub.Received<ClaimDailyMissionReq>()[0].MissionID, 1);
    EXPECT_EQ(Coins(), coins + 60);
    EXPECT_EQ(Coins(), StandInCoins());
    EXPECT_TRUE(app.Analytics().flows.contains("+60 Coin DailyMission/Reward"));
    EXPECT_TRUE(app.Analytics().events.contains("DailyMission:1:1"));
    EXPECT_EQ(hub.Received<GetPlayerXPReq>().size(), levelChecks + 1);
    EXPECT_FALSE(app.Shows(Row(0, "claimBtn")));
    EXPECT_TRUE(app.Shows(Row(0, "claimedMark")));
    EXPECT_TRUE(First()->Claimed);
}

TEST_F(Missions, ARefusedClaimCountsAsClaimedAndAMissingReplyChangesNothing)
{
    SetProgress(1, 3);
    Enter();
    OpenFromHeader();
    const int coins = Coins();

    hub.AnswerNull<ClaimDailyMissionReq>();
    app.Tap(Row(0, "claimBtn"));
    engine.Advance(0.5s);
    EXPECT_TRUE(app.Shows(Row(0, "claimBtn")));
    EXPECT_FALSE(app.Shows("loadingObject"));

    hub.Answer<ClaimDailyMissionReq>(ClaimDailyMissionRes{.Result = false});
    app.Tap(Row(0, "claimBtn"));
    engine.Advance(0.1s);
    EXPECT_EQ(app.TextOf("SnackbarItem"), Texts::Get("Already_Received"));
    EXPECT_FALSE(app.Shows(Row(0, "claimBtn")));
    EXPECT_TRUE(First()->Claimed);
    EXPECT_EQ(Coins(), coins);
    EXPECT_TRUE(app.Analytics().flows.filter("DailyMission").isEmpty());
}

TEST_F(Missions, TheStandInPaysEachMissionOnceAndOnlyWhenDone)
{
    Enter();
    SetProgress(1, 3);
    const int coins = StandInCoins();
    EXPECT_TRUE(Catalogue().Claim(Player(), 1));
    EXPECT_FALSE(Catalogue().Claim(Player(), 1));
    EXPECT_FALSE(Catalogue().Claim(Player(), 2)); // not done
    EXPECT_FALSE(Catalogue().Claim(Player(), 9)); // no such mission
    EXPECT_EQ(StandInCoins(), coins + 60);
}

TEST_F(Missions, APushFillsTheNoticeFromTheStoredAmountAndTheTapOpensTheClaim)
{
    SetProgress(1, 2);
    Enter();
    FinishGame(false);
    engine.Advance(4.1s);
    ASSERT_TRUE(app.Shows("dailyMissionNotif"));
    EXPECT_EQ(app.TextOf("dailyMissionNotif/descText"), "مأموریت 1");
    // The required amount first, from what the session had.
    EXPECT_EQ(NoticeCounter(), Texts::Digits("3 / 2"));
    EXPECT_TRUE(app.Shows("dailyMissionNotif/claimBtn"));
    // The set holds the pushed mission at once, and the header counts it.
    EXPECT_EQ(First()->CurrentAmount, 3);
    EXPECT_EQ(Header(), Texts::Digits("1/3"));

    engine.Advance(1.6s);
    EXPECT_EQ(NoticeCounter(), Texts::Digits("3 / 3"));
    EXPECT_DOUBLE_EQ(app.Property("dailyMissionNotif/filler", "value").toDouble(), 1.0);

    app.Tap("dailyMissionNotif/notificationButton");
    engine.Advance(0.5s);
    ASSERT_TRUE(app.Shows("UI_DailyMission"));
    EXPECT_TRUE(app.Shows(Row(0, "claimBtn")));

    // A second push while the window is open closes and opens it again, showing the set as it is now on the rows
    // that it has.
    const QPointer<QQuickItem> bar = app.Find(Row(1, "filler"));
    ASSERT_TRUE(bar);
    FinishGame(true);
    engine.Advance(4.1s);
    EXPECT_EQ(NoticeCounter(), Texts::Digits("2 / 1"));
    EXPECT_FALSE(app.Shows("dailyMissionNotif/claimBtn"));
    app.Tap("dailyMissionNotif/notificationButton");
    engine.Advance(0.5s);
    ASSERT_TRUE(bar);
    EXPECT_EQ(app.Find(Row(1, "filler")), bar.data());
    EXPECT_EQ(app.Property(Row(1, "filler"), "text").toString(), Texts::Digits("1/2"));
    engine.Advance(4s);
    EXPECT_FALSE(app.Shows("dailyMissionNotif"));
}

// The notice counts with a blank around its slash and the window and the header without. In English each writes the
// count done first; the Persian notice writes the required amount first, as a line that reads from the right takes it.
TEST_F(Missions, TheNoticeTheWindowAndTheHeaderCountAlikeInEachLanguage)
{
    const struct {
        int language;
        QString before;
        QString after;
        QString row;
        QString header;
    } cases[] = {
        {LocalizationManager::English, "1 / 3", "2 / 3", "2/3", "0/3"},
        {LocalizationManager::Persian, "۳ / ۱", "۳ / ۲", "۲/۳", "۰/۳"},
    };
    for (const auto& [language, before, after, row, header] : cases) {
        SCOPED_TRACE(language);
        SetProgress(1, 1);
        Enter();
        LocalizationManager::ChangeLanguage(language);
        FinishGame(false);
        engine.Advance(4.1s);
        EXPECT_EQ(NoticeCounter(), before);
        engine.Advance(1.6s);
        EXPECT_EQ(NoticeCounter(), after);
        EXPECT_EQ(Header(), header);
        app.Tap("dailyMissionNotif/notificationButton");
        engine.Advance(0.5s);
        EXPECT_EQ(app.TextOf(Row(0, "filler")), row);
        app.PressBack();
        engine.Advance(5s);
    }
}

TEST_F(Missions, TheNoticeStartsFromTheFirstStoredMissionOrFromNothing)
{
    const struct {
        bool emptySet;
        QString counter;
        QString header;
    } cases[] = {{false, "5 / 2", "0/3"}, {true, "5 / 0", "0/0"}};
    for (const auto& [emptySet, counter, header] : cases) {
        SCOPED_TRACE(emptySet);
        SetProgress(1, 2);
        Enter();
        if (emptySet) {
            SessionSet().Edit().List = {};
            DailyMissionInHeader::instance->UpdateDailyMissionInHeader();
        }
        MissionTask unknown = Mission(7, 5, Pays(10));
        unknown.CurrentAmount = 1;
        hub.PushTo(Player().ID, DailyMissionUpdated{.Mission = unknown});
        engine.Advance(4.1s);
        EXPECT_EQ(NoticeCounter(), Texts::Digits(counter));
        // The set does not take a mission that it lacks.
        EXPECT_EQ(SessionSet()->List.size(), emptySet ? 0u : 3u);
        EXPECT_EQ(Header(), Texts::Digits(header));
        engine.Advance(5s);
    }
}

TEST_F(Missions, ATapOnTheNoticeDoesNothingDuringALevelCheck)
{
    Enter();
    FinishGame(false);
    engine.Advance(4.1s);
    ASSERT_TRUE(app.Shows("dailyMissionNotif"));
    UI_Manager::Instance->isInLevelUp = true;
    app.Tap("dailyMissionNotif/notificationButton");
    engine.Advance(0.5s);
    EXPECT_FALSE(app.Shows("UI_DailyMission"));
    UI_Manager::Instance->isInLevelUp = false;
}

TEST_F(Missions, TheCountdownRunsFromTheSetsArrivalAndFetchesTheNewSetOnce)
{
    // The set comes an hour before its end, and the window first shows ten minutes later.
    StandInSet().EndsAt = DateTime::From(Clock::Instance->UtcNow().addSecs(3600));
    Enter();
    SetProgress(1, 2);
    engine.Advance(600s);
    // What the stand-in has left, to the second that its whole seconds may lose.
    const auto leftAtTheHub = [this] {
        const qint64 left = Clock::Instance->UtcNow().secsTo(StandInSet().EndsAt.ToQDateTime());
        return QStringList{Texts::Digits(Utility::timeSpanToString(std::chrono::seconds(left))),
                           Texts::Digits(Utility::timeSpanToString(std::chrono::seconds(left - 1)))};
    };
    OpenFromHeader();
    EXPECT_THAT(leftAtTheHub(), testing::Contains(app.TextOf("timerCountDown")));
    EXPECT_TRUE(app.TextOf("timerCountDown").startsWith(Texts::Digits("00:49:")));
    app.PressBack();
    engine.Advance(60s);
    OpenFromHeader();
    EXPECT_THAT(leftAtTheHub(), testing::Contains(app.TextOf("timerCountDown")));

    const QString oldKey = SessionSet()->Key;
    hub.ForgetReceived();
    engine.Advance(49min);
    EXPECT_EQ(hub.Received<GetDailyMissionsReq>().size(), 1);
    EXPECT_NE(SessionSet()->Key, oldKey);
    EXPECT_EQ(app.Property(Row(0, "filler"), "text").toString(), Texts::Digits("0/3"));

    // A set that comes with no time left is not asked for again and again.
    hub.ForgetReceived();
    auto over = *SessionSet();
    over.RemainTime = 0;
    hub.Answer<GetDailyMissionsReq>(GetDailyMissionsRes{.DailyMissions = over});
    Window().FinishTimer();
    engine.Advance(5s);
    EXPECT_EQ(hub.Received<GetDailyMissionsReq>().size(), 1);
}

TEST_F(Missions, GoButtonsLeadHomeAndOnToTheMissionsPlace)
{
    const struct {
        AppSectionsEnum section;
        int id;
        bool choosesMode;
    } cases[] = {
        {AppSectionsEnum::QuickMatch, 2, true},
        {AppSectionsEnum::QuickMatch, 99, false}, // a game that the catalogue lacks
        {AppSectionsEnum::GamesTab, 0, false},
        {AppSectionsEnum::Profile, 0, false},
    };
    for (const auto& [section, id, choosesMode] : cases) {
        SCOPED_TRACE(int(section));
        Catalogue().Sets = {};
        Catalogue().catalogue.Edit()[0].Mission.Action = SectionInfo{.Name = section, .ID = id};
        Enter();
        OpenFromHeader();
        app.Tap(Row(0, "goBtn"));
        engine.Advance(0.5s);
        EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::DailyMission));
        EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::GameSelection));
        EXPECT_EQ(UI_Manager::Instance->IsWindowOpen(WindowType::ModeSelection), choosesMode);
    }
}

} // namespace
