/*
 * Runs games that live inside the app instead of on a page, with TinyGame as the hosted game. The
 * app picks a template from NativeGamesHolder, creates the game and calls its overrides, which
 * TinyGame writes down; the game answers through its gamesCommonBridge, which the tests also call
 * directly to finish, close or show a notice. The last tests cover helpers around such games:
 * avatar addresses and the row for a running game. TinyGame is a Q_OBJECT declared in a source
 * file, so the moc include at the end is needed for it to link.
 */
#include "HostTest.h"
#include "lobby/game/UI_LiveGameItem.h"
#include "lobby/native/GamesCommon.h"
#include "lobby/native/NativeGamesHolder.h"
#include "messages/hub/SharedRecords.h"
#include "ui/stage/ViewHost.h"

using namespace nimbo;
using testing::ElementsAre;

// A native game that only keeps what it is told, and leaves when the player resigns.
class TinyGame : public PimoraNativeGame {
    Q_OBJECT

public:
    explicit TinyGame(QString name)
        : skin(std::move(name))
    {
    }

    void AfterInstantiation(const ShortUserInfo&, const RunningGameData& game,
                            const Record<GameConfigs::RoomType>& roomType, int roomTypeIndex, bool, int) override
    {
        // For example "NoughtsAndCrosses Pro 1": the game's name, the room type's name and the
        // room type's index.
        calls << QString("%1 %2 %3").arg(game.GameConfig->NameEn, roomType->Name).arg(roomTypeIndex);
    }
    void StartWaitingTimer() override { calls << "wait"; }
    void SendJoinToRoom(int playerId, int roomID) override { calls << QString("join %1 %2").arg(playerId).arg(roomID); }
    // Resigning closes the game at once through the bridge, without asking anything else first.
    void SendResign() override { gamesCommonBridge->CloseGame(GameCloseReason::LeftAfterStart, 0); }

    // The name given to the template, by which a test can tell which template the running game
    // came from.
    const QString skin;
    QStringList calls;
};

namespace {

struct NativeGames : HostTest {
    void SetUp() override
    {
        // Set before the lobby is entered, so that the app meets the game as a native one from the
        // start.
        Game().Platform = Platforms::Native;
        EnterLobby();
        // Another game's entry comes first, so taking the first entry without comparing ids would
        // give "other". Within an entry the position is the skin's number: 0 is "plain", 1 is
        // "skinned".
        NativeGamesHolder::instance->nativeGames = {
            {GameId + 1, {TemplateOf<TinyGame>("other")}},
            {GameId, {TemplateOf<TinyGame>("plain"), TemplateOf<TinyGame>("skinned")}},
        };
    }

    // Needs a native game to be running, as the pointer is not checked; a game of another type
    // makes the cast throw std::bad_cast.
    static TinyGame& Running() { return dynamic_cast<TinyGame&>(*UI_InGamePanel::Instance->GetCurrentNativeGame()); }

    // Brings a match to the point where the game has reported its real start, and gives that
    // game's bridge.
    GamesCommonBridge& Play()
    {
        AskForMatch();
        MakeMatch();
        engine.Advance(PauseAfterMatch);
        Running().gamesCommonBridge->SendGameReallyStarted();
        return *Running().gamesCommonBridge;
    }
};

TEST_F(NativeGames, OneIsHostedFromTheMatchToTheReward)
{
    AskForMatch();
    MakeMatch();
    // The game is created as soon as the match is made, but stays out of sight and is not told to
    // wait or join until the pause is over.
    EXPECT_THAT(Running().calls, ElementsAre("NoughtsAndCrosses Pro 1"));
    EXPECT_FALSE(app.Shows("TinyGame"));

    engine.Advance(PauseAfterMatch);
    Reconnect();
    // The list must match exactly, so a second join after the reconnect would fail here.
    EXPECT_THAT(Running().calls.sliced(1),
                ElementsAre("wait", QString("join %1 %2").arg(Player().ID).arg(Room().Id())));
    EXPECT_EQ(app.Find("TinyGame")->size(), app.Find("runningGamesPanel")->size());
    EXPECT_FALSE(app.Shows("loadingPanel"));

    GamesCommonBridge& bridge = *Running().gamesCommonBridge;
    bridge.GameFinished(1);
    bridge.EndGameWithBot(0, -2);
    bridge.CloseGame(GameCloseReason::Finished, 0);
    engine.Settle();

    EXPECT_EQ(Coins(), StartingCoins - Fee + Prize);
    // A native game must not load a page at any point.
    EXPECT_TRUE(app.Browser().loads.empty());
    ExpectBackInLobby();
}

TEST_F(NativeGames, TheTemplateGoesByGameAndSkin)
{
    const auto templateFor = [this](int skinId) {
        AskForMatch({.isCustomRoom = true, .roomSkin = RoomSkin{.ID = skinId}});
        return Running().skin;
    };
    // Skin 1 is the second template of two. 2 is past the end and -1 before the start, and both
    // fall back to the first.
    EXPECT_EQ(templateFor(1), "skinned");
    EXPECT_EQ(templateFor(2), "plain");
    EXPECT_EQ(templateFor(-1), "plain");

    auto& table = NativeGamesHolder::instance->nativeGames;
    // Now no entry has this game's id, and the first entry serves instead; it has one template
    // only, so skin 1 falls back to that one.
    table.back().gameId = GameId + 2;
    EXPECT_EQ(templateFor(1), "other");

    // With an empty table there is nothing to fall back to, and the game ends with the toast.
    table.clear();
    AskForMatch();
    EXPECT_TRUE(ShowsToast("Loading_Game_Error"));
    ExpectBackInLobby();
}

TEST_F(NativeGames, ResigningClosesOneAndItsLateReportsReachNoOther)
{
    GamesCommonBridge& bridge = Play();
    const NewGame next{.gameConfig = GameController::GetGameDataByGameId(GameId),
                       .roomInfo = Room().Info(),
                       .MatchmakingRemainTime = 20};

    UI_InGamePanel::Instance->ConfirmResignClicked();
    EXPECT_FALSE(IsGameOpen());
    GameController::RunNewGame(next);
    // The first game's bridge reports a close after the second game has opened; it must not close
    // the second.
    bridge.CloseGame(GameCloseReason::Silent, 0);

    EXPECT_TRUE(IsGameOpen());
}

TEST_F(NativeGames, ABotsProfileIsANoticeThatFades)
{
    Play().ShowPlayerProfile(-2);

    // The moments add up: at 1.4s the notice is still fully opaque, at 1.75s it is well into its
    // fade, and at 3.05s it is gone.
    engine.Advance(1.4s);
    EXPECT_EQ(app.Property("NoProfilePanel/background", "opacity"), 1);
    engine.Advance(0.35s);
    EXPECT_LT(app.Property("NoProfilePanel/background", "opacity").toDouble(), 0.6);
    engine.Advance(1.3s);
    EXPECT_FALSE(app.Shows("NoProfilePanel"));
}

TEST_F(NativeGames, APlayerWhoCannotGetBackLeavesWithTheHubsWallet)
{
    Play().CreateCannotGetBackToGamePanel();
    // The hub's record changes without a message to the app, so Coins() can read 5 only if leaving
    // fetches the wallet again.
    Player().Resource.Edit().Coin = 5;
    engine.Advance(1s);

    app.Tap("OkButton");

    EXPECT_FALSE(app.Shows("CannotGetBackToGamePanel"));
    EXPECT_EQ(Coins(), 5);
    ExpectBackInLobby();
}

TEST_F(NativeGames, APhotoShowsOnlyWithAKnownAvatar)
{
    const auto avatar = standIn.configs.Avatars.At(0);
    EXPECT_TRUE(GamesCommon::AvatarUrl({.Avatar = avatar->ID}).endsWith('/' + avatar->FileName));
    EXPECT_EQ(GamesCommon::AvatarUrl({.Avatar = avatar->ID, .ProfilePhotoUrl = "http://photo"}), "http://photo");
    // An unknown avatar gives no address even though a photo is set, while with a known one the
    // photo takes precedence.
    EXPECT_EQ(GamesCommon::AvatarUrl({.Avatar = 9999, .ProfilePhotoUrl = "http://photo"}), "");
}

TEST_F(NativeGames, ARowForARunningGameNamesItAndPassesItOn)
{
    auto* row = UI_Manager::Instance->Create<UI_LiveGameItem>();
    // The host puts the row on the stage and gives it a size, so that there is something to tap.
    ViewHost host(&Stage::Instance->ItemOf(Layer::Dialogs));
    host.setSize({1000, 200});
    host.SetContent(row);
    int tappedRoom = 0;
    row->SetData([&](const RunningGameData& game) { tappedRoom = game.RoomInfo->RoomID; },
                 {.GameConfig = Game(), .RoomInfo = GameRoomInfo{.RoomID = 5}});

    app.Tap("itemButton");

    EXPECT_TRUE(app.Texts("itemButton").contains(Game().LocalisedName->Fa));
    EXPECT_EQ(tappedRoom, 5);
}

} // namespace

#include "NativeGameTest.moc"
