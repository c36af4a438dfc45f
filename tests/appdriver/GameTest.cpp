/*
 * Takes the app from the lobby into a running game. A seat is asked for and the game runs with the
 * answer, the page loads, a bot is seated in the player's latest room, and the page's messages are
 * then sent by hand.
 */
#include "appdriver/GameTest.h"

#include "lobby/game/UI_InGamePanel.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

GameTest::GameTest(const standin::Options& options)
    : AppTest(options)
{
    standIn.rooms.sendsBots = false;
}

nimbo::GameConfigs::GameConfig& GameTest::Game()
{
    auto& games = standIn.configs.Games.Edit();
    return std::ranges::find(games, GameId, [](const auto& game) { return game->ID; })->Edit();
}

nimbo::GameConfigs::RoomType& GameTest::RoomType()
{
    return Game().RoomTypes.Edit().at(PaidRoomType).Edit();
}

void GameTest::TapPaidRoomType()
{
    engine.Advance(1.5s);
    if (!app.Shows("cardButton")) {
        app.Tap(Game().NameEn + "0/joinButton");
        engine.Advance(1s);
    }
    app.Tap(QString("cardButton[%1]").arg(PaidRoomType));
}

void GameTest::AskForMatch(NewGame start, int gameId, int roomTypeId)
{
    if (!IsInMainScene())
        EnterMainScene();

    // The callback fills in its own copy of `start`: four fields come from the game data and the
    // answer, and the rest, such as a custom room's skin, stay as the caller set them.
    Request(&engine, NetworkManager::FindMatch, gameId, roomTypeId, nimbo::MatchMakingSource::QuickMatch, 0, false)
        .Then([start, gameId](const nimbo::FindMatchRes& res) mutable {
            start.gameConfig = GameController::GetGameDataByGameId(gameId);
            start.roomInfo = res.Info;
            start.playersInMatchmaking = res.Players;
            start.MatchmakingRemainTime = res.MatchmakingRemainTime;
            GameController::RunNewGame(start);
        });
    engine.Settle();
}

void GameTest::MakeMatch()
{
    // The bot goes into the player's last room, so AskForMatch has to come first.
    standIn.rooms.SeatBot(Room());
    engine.Settle();
}

void GameTest::StartPlaying(NewGame start)
{
    AskForMatch(std::move(start));
    Page().LoadGame();
    MakeMatch();
    engine.Advance(PauseAfterMatch);
    PageSends({"GameReallyStarted"});
}

void GameTest::PageSends(const QStringList& messages)
{
    for (const QString& message : messages)
        Page().Send(message);
    engine.Settle();
}

void GameTest::WinAgainstBot()
{
    PageSends({"EndGameWithBot?Result=0", "GameFinished?Prize=1", "GameClosed?Reason=1&Score=7"});
}

int GameTest::Coins() const
{
    return ResourceManager::instance->GetCoins();
}

bool GameTest::IsGameOpen() const
{
    return UI_InGamePanel::Instance->IsGameOpen();
}

bool GameTest::ShowsToast(const QString& key)
{
    engine.Advance(0.1s);
    // Without a toast only an empty key passes; with one, its text must equal the key's text.
    if (!app.Shows("SnackbarItem/contentText"))
        return key.isEmpty();
    return !key.isEmpty() && app.TextOf("SnackbarItem") == Texts::Get(key);
}
