/*
 * Drives the form on which a player makes a table of their own and checks both ends of it: the
 * screen, and the requests that reach the hub. The tests script the hub's options and replies,
 * walk through OpenForm, some taps and Create, then read toasts, windows and coins. Options have
 * to be in place before the form opens, since it takes its starting values from them. Two sums are
 * kept apart throughout: the fee goes when the table is made, the entrance only when its game
 * starts.
 */
#include "TablesTest.h"
#include "messages/hub/Levels.h"
#include "ui/text/LocalizationManager.h"

using namespace nimbo;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct CreateRoom : TablesTest {
    GetRoomCreationConfigRes& Options() { return standIn.rooms.tableOptions.at(GameId); }

    void OpenForm()
    {
        OpenTables();
        app.Tap("createRoomBtn");
        app.Tap("UI_CreateRoom/gameItem[0]");
        engine.Settle();
    }

    // Works for tables that are made and for those that are refused. The downloader shows only
    // when the game's page still has to load, so the preload is played on demand. Half a second
    // lets the reply come through while a toast that it raised can still be seen.
    void Create()
    {
        app.Tap("createBtn");
        if (app.Shows("GameDownloader"))
            FinishPreload();
        engine.Advance(0.5s);
    }

    // The entrance, the reward and the required level, in that order, as the form shows them.
    QStringList Choices()
    {
        return {app.TextOf("enteranceText"), app.TextOf("rewardText"), app.TextOf("UI_CreateRoomConfigs/levelText")};
    }
};

TEST_F(CreateRoom, ASecondPlayerJoinsTheTableAndBothStart)
{
    standin::ScriptedClient guest(standIn, "guest");
    Game().PossibleCapacities = {4, 2};
    OpenForm();
    const int coins = Coins();

    // The second of the capacities {4, 2}, so the request must carry 2. One step up makes the
    // entrance 100 and the level 2, and the second skin has the ID 2.
    app.Tap("capacityToggle[1]");
    app.Tap("IncEnteranceBtn");
    app.Tap("IncLevelBtn");
    app.Tap("skinItem[1]");
    Create();

    const auto sent = hub.Received<CreateCustomRoomReq>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(std::tuple(sent[0].GameID, sent[0].Capacity, sent[0].Cost->Coin, sent[0].MinimumRequiredLevel,
                         sent[0].SkinID, sent[0].GameMode, sent[0].DontDecreaseCost),
              std::tuple(GameId, 2, 100, 2, 2, GameMode::UserCreated, true));
    EXPECT_TRUE(app.Shows("MatchmakingPanel"));
    EXPECT_FALSE(app.Shows("UI_CreateRoom") || app.Shows("UI_CreateRoomConfigs"));
    // Only the fee of 20 is gone while the table waits; the entrance of 100 follows below, after
    // the start.
    EXPECT_EQ(Coins(), coins - TableFee);
    EXPECT_THAT(app.Analytics().flows, Contains(testing::Truly([](const QString& flow) {
                    return flow.endsWith("CustomRoom/CustomRoomCost");
                })));

    // The table asks for level 2, so the guest is raised to it before joining.
    standIn.accounts.OfDevice("guest").CurrentXpLevel.Edit().Level = 2;
    // The fixture emptied the hub of other tables, so the first room listed is the one just made.
    // The app already counts it among the closed rooms, although it still waits for a guest.
    const auto table = guest.Ask<GetRoomsRes>(GetRoomsReq{.GameMode = GameMode::UserCreated})->Rooms.At(0);
    EXPECT_THAT(ClosedRooms(), Contains(table->RoomID));
    EXPECT_TRUE(guest.Ask<JoinToOpenRoomRes>(JoinToOpenRoomReq{.RoomID = table->RoomID, .GameID = GameId})->Result);

    ASSERT_TRUE(GameStarts());
    EXPECT_THAT(Page().scripts.join(' ').toStdString(), testing::HasSubstr("#17A673")) << "the chosen skin";
    EXPECT_TRUE(guest.Pushes<FindMatchUpdate>().at(0).IsGameStarted);
    EXPECT_EQ(Coins(), coins - TableFee - 100);
    EXPECT_EQ(Coins(), Player().Resource->Coin);
}

TEST_F(CreateRoom, TheFormStepsWithinItsLimitsAndOpensAfresh)
{
    Options().MinCost = CostInfo{{.Coin = 15}};
    Options().MaxCost = CostInfo{{.Coin = 30}};
    Options().CostStep = CostInfo{{.Coin = 10}};
    Options().RewardMultiplyBy = 1.1;
    Options().MaxLevel = 2;
    Player().LangCode = NimboLanguages::EN;
    OpenForm();
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    const auto tapThrice = [&](const QString& button) {
        for (int tap = 0; tap < 3; ++tap)
            app.Tap(button);
    };

    // A step is allowed while the value is below its maximum, so the last one may pass it: 15, 25,
    // 35, and the third tap does nothing more. The reward is 35 times 1.1, which is 38.5. On the
    // way down the values stop at the minimum exactly.
    tapThrice("IncEnteranceBtn");
    tapThrice("IncLevelBtn");
    EXPECT_THAT(Choices(), ElementsAre("35", "38.5", "2"));
    tapThrice("DecEnteranceBtn");
    tapThrice("DecLevelBtn");
    EXPECT_THAT(Choices(), ElementsAre("15", "16.5", "1"));

    // Choices made and then abandoned with the back button must not survive: the reopened form
    // starts from the minimum and the first skin.
    app.Tap("IncEnteranceBtn");
    app.Tap("IncLevelBtn");
    app.Tap("skinItem[2]");
    EXPECT_FALSE(app.Shows("skinItem[0]/selected"));
    app.Tap("backButton");
    app.Tap("gameItem[0]");
    engine.Settle();
    EXPECT_THAT(Choices(), ElementsAre("15", "16.5", "1"));
    EXPECT_TRUE(app.Shows("skinItem[0]/selected"));
}

TEST_F(CreateRoom, TheFeeAndTheEntranceMustEachBeAffordableButAVipPaysNoFee)
{
    // The fee of 70 alone is more than the 60 coins held, so the toast comes whatever the entrance
    // is.
    standIn.configs.CustomRoom.Edit().Cost = CostInfo{{.Coin = 70}};
    Player().Resource.Edit().Coin = 60;
    OpenForm();
    EXPECT_TRUE(app.Shows("createCostText"));
    Create();
    EXPECT_TRUE(ShowsToast("Not_Enough_Coin"));

    // A VIP pays no fee, so the same 60 coins now fail only on the raised entrance. Both refusals
    // happen in the app, and no request reaches the hub.
    Player().Resource.Edit().VIPAccountDuration = 3600;
    EnterMainScene();
    OpenForm();
    EXPECT_FALSE(app.Shows("createCostText"));
    app.Tap("IncEnteranceBtn");
    Create();
    EXPECT_TRUE(ShowsToast("Not_Enough_Coin"));
    EXPECT_THAT(hub.Received<CreateCustomRoomReq>(), IsEmpty());

    // Gives the earlier toast time to go. With the entrance back at its lowest, the table is made
    // and the wallet stays at 60, as neither fee nor entrance has been taken yet.
    engine.Advance(5s);
    app.Tap("DecEnteranceBtn");
    Create();
    EXPECT_TRUE(IsGameOpen());
    EXPECT_EQ(Coins(), 60);
}

TEST_F(CreateRoom, ATableThatIsNotMadeCostsNothingAndLeavesTheForm)
{
    // The refused reply carries both a room and an error, and the error wins. A null reply fails
    // without the error toast.
    const struct {
        const char* name;
        Union<Message> reply;
        bool showsError;
    } cases[] = {
        {"null", nullptr, false},
        {"refused", CreateRoomRes{.Info = GameRoomInfo{.RoomID = 9}, .Error = AddToRoomError::VipAccountNeeded}, true},
        {"no room", CreateRoomRes{}, true},
    };
    OpenForm();
    const int coins = Coins();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        hub.Answer<CreateCustomRoomReq>(row.reply);
        Create();
        EXPECT_EQ(ShowsToast("Error"), row.showsError);
        EXPECT_TRUE(app.Shows("UI_CreateRoomConfigs"));
        EXPECT_FALSE(IsGameOpen());
        EXPECT_EQ(Coins(), coins);
        // Lets the toast leave, or the next row would find this one's.
        engine.Advance(5s);
    }
    EXPECT_EQ(hub.Received<CreateCustomRoomReq>().size(), std::size(cases));
    // Only the refused reply named a room, and that room is marked as closed.
    EXPECT_THAT(ClosedRooms(), ElementsAre(9));
}

TEST_F(CreateRoom, NoOptionsOpenNoFormAndBareOnesAFormThatStands)
{
    Game().PossibleCapacities = {};
    hub.AnswerNull<GetRoomCreationConfigReq>();
    OpenForm();
    EXPECT_FALSE(app.Shows("UI_CreateRoomConfigs"));

    hub.Answer<GetRoomCreationConfigReq>(GetRoomCreationConfigRes{});
    app.Tap("gameItem[0]");
    engine.Settle();
    Create();
    // With no possible capacities to choose from, the request falls back on the game's maximum.
    EXPECT_EQ(hub.Received<CreateCustomRoomReq>().at(0).Capacity, Game().MaxCapacity);
}

} // namespace
