/*
 * Checks the traffic between the app and a game's page in both directions. The app calls the page
 * with scripts, which Page().scripts collects in order with StartGame first; the page answers with
 * messages such as "GameClosed?Reason=2", sent here by PageSends, which drive the windows,
 * colours, analytics and the end of the game. The fixture does not enter the lobby, so the tests
 * that end there call EnterLobby themselves. The last tests cover pages that hang or crash.
 */
#include "HostTest.h"
#include "appdriver/ProbeWindow.h"
#include "messages/hub/SharedRecords.h"
#include "transport/session/NetworkManager.h"

#include <QJSEngine>

using namespace nimbo;
using testing::ElementsAre;

namespace {

struct GamePage : HostTest {
    // value(0) gives an empty string when no script has run, so a missing start fails as a
    // mismatch instead of reading past the list.
    std::string StartCall() { return Page().scripts.value(0).toStdString(); }
};

TEST_F(GamePage, GetsItsCallsByteForByte)
{
    Game().ServerAddress = "wss://play";
    Player().Nickname = "Sara";
    // No avatar has this id, so the call is expected to carry the file name of the first avatar in
    // the configs.
    Player().Avatar = 9999;
    StartPlaying();

    // The page reads this text as it stands, so the order of keys and even the spaces count. The
    // background is the default colour #0B6B5A in decimal: 0x0B is 11, 0x6B is 107 and 0x5A is 90.
    EXPECT_EQ(StartCall(),
              QString(R"(self.c2_callFunction("StartGame",[1,0,"wss://play","%1",%2,%3,)"
                      R"('{"Capacity":2,"BotLevel":1,"TurnTime":30,"GameStartTimer":20,"GameName":"دوز",)"
                      R"("GameType":"NoughtsAndCrosses","IsCustomTable":0,"RoomSkinID":0,"Assets":{"data" : "0"},)"
                      R"("BG_R":11,"BG_G":107,"BG_B":90}',)"
                      R"('{"Capacity":2,"PlayerName":"Sara","PlayerAvatar":"%4","BotName":"","BotAvatar":"0",)"
                      R"("Difficulty":0,"IsVip":0}',0]);)")
                  .arg(standIn.configs.AssetManager->BaseURL, QString::number(Room().Id()),
                       QString::number(Player().ID), standIn.configs.Avatars.At(0)->FileName)
                  .toStdString());

    app.Tap("optionsBtn");
    engine.Advance(1s);
    app.Tap("sfxOffBtn");
    // Switching the sound closes the options window, so the page's own OptionsClicked has to open
    // it again before the second switch can be tapped.
    EXPECT_FALSE(IsOpen(WindowType::InGameOptions));
    PageSends({"OptionsClicked"});
    engine.Advance(1s);
    app.Tap("sfxOnBtn");
    Reconnect();
    UI_InGamePanel::Instance->ConfirmResignClicked();

    // There are three audio calls for two taps: the first comes with the start, then off sends 0
    // and on sends 1. The reconnect gives the disconnect and connect pair, and the confirmed
    // resign comes last.
    EXPECT_THAT(Page().scripts.sliced(1), ElementsAre(R"(self.c2_callFunction("SetAudioOptions",["all",1]);)",
                                                      R"(self.c2_callFunction("SetAudioOptions",["all",0]);)",
                                                      R"(self.c2_callFunction("SetAudioOptions",["all",1]);)",
                                                      R"(self.c2_callFunction("NativeDisconnect",[]);)",
                                                      R"(self.c2_callFunction("NativeConnect",[]);)",
                                                      R"(self.c2_callFunction("ResignGame",[]);)"));
}

TEST_F(GamePage, IsToldOfASkinAndGetsNoBotDataAgainstAPerson)
{
    // GameBackColor holds red, green, blue and a last byte that the call leaves out: 01, 02 and 03
    // become BG_R 1, BG_G 2 and BG_B 3.
    const RoomSkin skin{.ID = 3,
                        .Assets = {{"Board", "oak"}, {"Rim", "gold"}},
                        .InGameChatColors = InGameChatColors{.GameBackColor = "0x010203FF"}};
    // With this bot type the first argument of StartGame turns from 1 to 0, and the bot's data is
    // an empty literal instead of JSON.
    RoomType().BotType = GameConfigs::BotType::Server;
    StartPlaying({.isCustomRoom = true, .roomSkin = skin});

    EXPECT_THAT(StartCall(), testing::HasSubstr(R"("StartGame",[0,0,)"));
    EXPECT_THAT(StartCall(),
                testing::EndsWith(R"("IsCustomTable":1,"RoomSkinID":3,"Assets":{"Board": "oak","Rim": "gold"},)"
                                  R"("BG_R":1,"BG_G":2,"BG_B":3}','',0]);)"));
}

TEST_F(GamePage, NoTextBreaksOutOfTheStartCall)
{
    // Each piece could end or alter a literal: both quotes, backslashes, brackets followed by
    // code, a %1 that a later arg() would fill, control characters and the line separator U+2028.
    // The final backslash would escape the closing quote.
    const QString hostile = QString("a'\"\\\\']);brokeOut=true;//%1\r\n\t\x01") + QChar(0x2028) + "سارا\\";
    Player().Nickname = hostile;
    Game().ServerAddress = hostile;
    Game().LocalisedName.Edit().Fa = hostile;
    // Here the text is a key and not a value, so keys need the same escaping; the last check looks
    // up the 5 under it.
    RoomType().OtherSettings.Set(hostile, 5);
    StartPlaying({.isCustomRoom = true, .roomSkin = RoomSkin{.Assets = {{hostile, hostile}}}});

    QJSEngine page;
    page.globalObject().setProperty("hostile", hostile);
    page.evaluate("var brokeOut = false, got, self = { c2_callFunction: (name, values) => got = values };");
    // The checks below read got, which stays undefined if the script does not parse.
    ASSERT_FALSE(page.evaluate(Page().scripts.at(0)).isError());

    EXPECT_FALSE(page.evaluate("brokeOut").toBool());
    // The text passes through one or two layers: got[2] is a plain script string, while got[6] and
    // got[7] are script strings that hold JSON and must survive both parsers.
    for (const char* text : {"got[2]", "JSON.parse(got[6]).GameName", "JSON.parse(got[6]).Assets[hostile]",
                             "JSON.parse(got[7]).PlayerName"})
        EXPECT_EQ(page.evaluate(text).toString(), hostile) << text;
    EXPECT_EQ(page.evaluate("JSON.parse(got[6])[hostile]").toInt(), 5);
}

TEST_F(GamePage, AMessageWithAMissingOrMalformedArgumentIsLoggedAndIgnored)
{
    StartPlaying();
    const QStringList events = app.Analytics().events;

    // Each message lacks an argument or has one that does not parse. Names of arguments are
    // case-sensitive, so "reason" does not count as Reason; 99999999999 is beyond an int; and nan
    // is refused although it can be read as a double. A malformed Score spoils the message even
    // beside a valid Reason.
    for (const char* message :
         {"GameClosed", "GameClosed?Reason=one", "GameClosed?reason=1", "GameClosed?Reason=1&Score=1.5",
          "GameClosed?Reason=99999999999", "GameFinished?Prize=", "EndGameWithBot", "AvatarClickedInGame?id=x",
          "SetBgColor", "LogMessage", "SendDesignEvent", "SendDesignEventWithValue?Event=a&Value=nan",
          "SendCustomEvent", "SendFPSDropEven?fps=low", "SendAvgAndMedFPSEvent?Avg=50"}) {
        // Emptied for each message, or the line logged for an earlier one would satisfy the check.
        engine.log.clear();
        PageSends({message});
        EXPECT_TRUE(engine.Logged("is ignored")) << message;
    }
    // Message names are case-sensitive too: "gameclosed" is as unknown as "Unheard", and the game
    // stays open.
    PageSends({"gameclosed?Reason=1", "Unheard"});

    EXPECT_TRUE(IsGameOpen());
    EXPECT_FALSE(BackManager::instance->DontDoAnything());
    EXPECT_EQ(app.Analytics().events, events);
    EXPECT_EQ(Sent<EndGameWithBotReq>(), 0);
}

TEST_F(GamePage, SpeaksToAnalyticsThroughTheApp)
{
    StartPlaying({.gameMode = GameMode::Friendly, .isInGlobalGroup = true});
    // Starting the game reports events of its own, which would come before the expected ones.
    app.Analytics().events.clear();

    PageSends({"SendDesignEvent?Event=A:B", "SendDesignEventWithValue?Event=C&Value=2.5", "SendCustomEvent?Event=D",
               "SendCustomEvent?Event=NativeStartGameTimeout", "SendFPSDropEven?fps=12",
               "SendAvgAndMedFPSEvent?Avg=50&Med=55"});

    // Design events keep their name as sent, while custom ones gain a mode and the game's name. A
    // frame-rate drop carries its figure in the name, but the average and the median carry theirs
    // as the event's value.
    EXPECT_THAT(app.Analytics().events,
                ElementsAre("A:B", "C", "D:Normal:NoughtsAndCrosses",
                            "NativeStartGameTimeout:Friendly:NoughtsAndCrosses", "Performance:FPS:NoughtsAndCrosses:12",
                            "Performance:AvgFPS:NoughtsAndCrosses", "Performance:FPSMedian:NoughtsAndCrosses"));
    EXPECT_EQ(app.Analytics().values["C"], 2.5);
    EXPECT_EQ(app.Analytics().values["Performance:FPSMedian:NoughtsAndCrosses"], 55);
}

TEST_F(GamePage, PaintsTheTopBarAndTheChat)
{
    StartPlaying();
    EXPECT_EQ(app.Property("topPanelBG", "color"), QColor("#0B6B5A"));

    // %23 is an encoded "#". Eight digits are read with alpha last, whereas QColor's own text puts
    // it first, so 10203080 becomes #80102030. A colour without "#" or with five digits falls back
    // to white.
    for (const auto& [text, color] : {std::pair{"%23102030", "#102030"},
                                      {"%23f00", "#ff0000"},
                                      {"%2310203080", "#80102030"},
                                      {"teal", "#008080"},
                                      {"102030", "#ffffff"},
                                      {"%2312345", "#ffffff"}}) {
        PageSends({QString("SetBgColor?color=") + text});
        EXPECT_EQ(app.Property("topPanelBG", "color"), QColor(color)) << text;
        EXPECT_EQ(chat.color, QColor(color)) << text;
    }
}

TEST_F(GamePage, StepsAsideForAPlayersProfile)
{
    StartPlaying();
    const ProbeWindow& profile = ProbeWindow::For(WindowType::OthersProfile);

    PageSends({"AvatarClickedInGame?id=4242"});
    engine.Advance(0.2s);

    EXPECT_EQ(profile.openings.at(0).Get<int>(0), 4242);
    // The page and its top bar are hidden so that the profile can be seen, but the layer of pages
    // below stays visible.
    EXPECT_FALSE(Page().shown || app.Shows("topPanel"));
    EXPECT_TRUE(Stage::Instance->ItemOf(Layer::Pages).isVisible());

    // The game's real start brings the page back, even though nothing in the test has closed the
    // profile.
    PageSends({"GameReallyStarted"});
    EXPECT_TRUE(Page().shown && app.Shows("topPanel"));
}

// The player's own avatar opens no profile over the game.
TEST_F(GamePage, StaysInSightWhenNoProfileOpens)
{
    StartPlaying();
    const ProbeWindow& profile = ProbeWindow::For(WindowType::OthersProfile);

    PageSends({QString("AvatarClickedInGame?id=%1").arg(NetworkManager::ActiveUser->ID)});
    // Longer than the 0.2s after which another player's profile has hidden the page, so a late
    // hiding would be noticed.
    engine.Advance(1s);

    EXPECT_TRUE(profile.openings.empty());

    EXPECT_TRUE(Page().shown && app.Shows("topPanel"));
}

TEST_F(GamePage, BackAsksBeforeResigningAndThePageClosesTheGame)
{
    EnterLobby();
    StartPlaying();
    const auto tap = [this](const QString& button) {
        engine.Advance(1s);
        app.Tap(button);
    };

    app.PressBack();
    EXPECT_TRUE(IsOpen(WindowType::InGameResignConfirm));
    // The page asks for the options while the resign question is open; a single press of Back must
    // then leave neither window open.
    PageSends({"OptionsClicked"});
    app.PressBack();
    EXPECT_FALSE(IsOpen(WindowType::InGameResignConfirm) || IsOpen(WindowType::InGameOptions));

    tap("topPanel/backBtn");
    tap("cancelResignBtn");
    EXPECT_EQ(CallsOf("ResignGame"), 0);

    tap("optionsBtn");
    tap("resignBtn");
    EXPECT_FALSE(IsOpen(WindowType::InGameOptions));
    tap("confirmResignBtn");
    EXPECT_EQ(CallsOf("ResignGame"), 1);
    // Confirming only passes the wish on to the page. The game stays open until the page answers
    // with GameClosed.
    EXPECT_TRUE(IsGameOpen());

    PageSends({"GameClosed?Reason=2"});
    ExpectBackInLobby();
    // The fee stays spent after a resignation, and no prize is added.
    EXPECT_EQ(Coins(), StartingCoins - Fee);
    EXPECT_EQ(Sent<GameEndedReq>(), 0);
}

TEST_F(GamePage, OneThatHangsCanStillBeLeft)
{
    EnterLobby();
    StartPlaying();
    Page().hangs = true;

    UI_InGamePanel::Instance->ConfirmResignClicked();
    // The hanging page never answers the resignation, so the app has to close the game by itself
    // within this time.
    engine.Advance(10s);
    ExpectBackInLobby();

    StartPlaying();
    UI_InGamePanel::Instance->ConfirmResignClicked();
    // Six times as long with a page that still responds, and the game stays open: the app steps in
    // because the page hangs, not because time has passed.
    engine.Advance(60s);
    EXPECT_TRUE(IsGameOpen()) << "a page that is alive closes in its own time";
}

TEST_F(GamePage, OneThatCrashesIsReloadedBeforeTheStartClosedDuringPlayAndPaidAfterAWin)
{
    EnterLobby();
    AskForMatch();
    Page().LoadGame();
    // The crash comes after loading but before the match, while the player is still waiting.
    Page().Crash();
    MakeMatch();
    // The lost page is replaced once the loading timeout has run out after the pause, which makes
    // the second load. The start goes to that page only, so it counts once.
    engine.Advance(PauseAfterMatch + Seconds(standIn.configs.GameLoadingTimeout));
    Page().LoadGame();
    EXPECT_EQ(app.Browser().loads.size(), 2);
    EXPECT_EQ(CallsOf("StartGame"), 1);

    Page().Crash();
    EXPECT_TRUE(ShowsToast("Error"));
    ExpectBackInLobby();

    StartPlaying();
    // The win is reported before the crash, so the reward must be paid although the page never
    // sends GameClosed.
    PageSends({"EndGameWithBot?Result=0", "GameFinished?Prize=1"});
    Page().Crash();
    engine.Settle();
    // Two fees, because the match that crashed during play was paid for as well, and one prize for
    // the win.
    EXPECT_EQ(Coins(), StartingCoins - 2 * Fee + Prize);
    ExpectBackInLobby();
}

} // namespace
