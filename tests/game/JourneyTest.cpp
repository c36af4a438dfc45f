#include "HostTest.h"
#include "platform/webview/WebView.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

// For scripts on the page's own Bot and Board: how a line of the player's taps goes in a round against the bot of the
// level in the room, on noughts and crosses unless another board is given, which is "won", "lost", "drawn", "taken"
// when the tap finds no room, or "open" when the line ends before the round does; and the lines that `ends` picks out,
// which it tells from those to follow further and those to leave.
const QString Lines = R"(
    const NoughtsAndCrosses = { columns: 3, rows: 3, line: 3, falls: false };
    const FourInARow = { columns: 7, rows: 6, line: 4, falls: true };
    const blanks = new Map();
    const outcome = (level, room, line, shape = NoughtsAndCrosses) => {
        if (!blanks.has(shape))
            blanks.set(shape, new Board(shape));
        const blank = blanks.get(shape);
        const board = Object.assign(Object.create(Board.prototype), blank, { cells: [...blank.cells] });
        const bot = new Bot(level, room);
        let moves = 0;
        for (const tap of line) {
            const cell = board.landingOf(tap);
            if (cell === undefined)
                return 'taken';
            const won = board.lineMadeBy(0, cell);
            bot.hear(moves++, cell);
            board.cells[cell] = 0;
            if (won)
                return 'won';
            if (board.choices.length === 0)
                return 'drawn';
            const reply = bot.choose(board);
            ++moves;
            const lost = board.lineMadeBy(1, reply);
            board.cells[reply] = 1;
            if (lost)
                return 'lost';
        }
        return 'open';
    };
    const linesWhere = ends => {
        const found = [];
        const follow = line => {
            const end = ends(line);
            if (end === 'found')
                found.push(line);
            else if (end === 'follow')
                for (let cell = 0; cell < 9; ++cell)
                    if (!line.includes(cell))
                        follow([...line, cell]);
        };
        follow([]);
        return found;
    };
)";

// The first line that wins in the room of the game that the page started, against the bot of its room type.
const QString WinningLine = "(Bot, Board) => {" + Lines + R"(
    const [room, level] = [started[4], JSON.parse(started[6]).BotLevel ?? 1];
    return linesWhere(line => ({ won: 'found', open: 'follow' })[outcome(level, room, line)])[0] ?? [];
})";

// The stand-in's own page in the real browser. The page runs in real time, and the app on the test clock.
struct Journey : HostTest {
    Journey() { app.usesRealBrowser = true; }

    bool Heard(const QString& message) const
    {
        return UI_InGamePanel::Instance->gameInfoText.contains("FromC3: " + message);
    }

    QVariant InPage(const QString& script)
    {
        const auto result = std::make_shared<std::optional<QVariant>>();
        UI_InGamePanel::Instance->FindAll<platform::WebView>().at(0)->EvaluateJavaScript(
            script, [result](const QVariant& value) { *result = value; });
        EXPECT_TRUE(engine.WaitInRealTime([&] { return result->has_value(); })) << qPrintable(script);
        return result->value_or(QVariant());
    }

    // A page that has not been drawn is of one colour.
    bool ShowsPage()
    {
        const QImage picture = app.Picture();
        return picture.pixel(picture.rect().center()) != picture.pixel(1, picture.height() / 2);
    }

    // Where the page's element shows on the stage.
    QPointF Centre(const QString& id)
    {
        const QVariantList share
            = InPage(
                  QString("(box => [(box.left + box.right) / 2 / innerWidth, (box.top + box.bottom) / 2 / innerHeight])"
                          "(document.getElementById('%1').getBoundingClientRect())")
                      .arg(id))
                  .toList();
        const QQuickItem* frame = app.Find("runningGamesPanel");
        return frame->mapToItem(&Stage::Instance->Canvas(), {share.value(0).toDouble() * frame->width(),
                                                             share.value(1).toDouble() * frame->height()});
    }

    // Opens the paid room type's game, up to the page that waits for a rival.
    void LoadPage()
    {
        EnterLobby();
        TapPaidRoomType();
        ASSERT_TRUE(engine.WaitInRealTime(
            [this] { return engine.Logged("GameLoaded Received.") && engine.Logged("download finished"); }));
        ASSERT_TRUE(engine.AdvanceUntil([this] { return app.Shows("MatchmakingPanel"); }, 3s));
        ASSERT_TRUE(engine.WaitInRealTime([this] { return Heard("GameLoaded"); }));
    }

    // Calls the script, a function of the page's own Bot and Board, in the page, and gives what it returns.
    QVariant WithBot(const QString& script)
    {
        InPage(QString("window.found = undefined; Promise.all(['bot', 'board'].map("
                       "    name => import(new URL(`../line-games/${name}.js`, location.href).href)))"
                       ".then(([{ Bot }, { Board }]) => window.found = { value: (%1)(Bot, Board) },"
                       "      failure => window.found = { failure: String(failure) }); 0")
                   .arg(script));
        EXPECT_TRUE(engine.WaitInRealTime([this] { return InPage("window.found !== undefined").toBool(); }));
        EXPECT_EQ(InPage("window.found?.failure ?? ''").toString(), "");
        return InPage("window.found?.value");
    }

    // Taps the cell on the stage, as a finger would, once the board holds so many pieces.
    void Play(int cell, int piecesBefore)
    {
        const QString isMyTurn = QString("document.body.dataset.state === 'my-turn' && "
                                         "document.querySelectorAll('#board .piece').length === %1")
                                     .arg(piecesBefore);
        ASSERT_TRUE(engine.WaitInRealTime([&] { return InPage(isMyTurn).toBool(); })) << "before cell " << cell;
        // A finger taps what it sees: on a loaded machine the page may be ready long before its first frame is drawn,
        // and the browser drops taps on a page that it has not drawn yet.
        ASSERT_TRUE(engine.WaitInRealTime([&] { return ShowsPage(); })) << "the page is not drawn before cell " << cell;

        const QPointF point = Centre("cell-" + QString::number(cell));
        // On a loaded machine the browser may still be busy with the last move and drop a tap, as a finger would find;
        // the finger taps again.
        const QString placed = QString("document.querySelectorAll('#board .piece').length > %1").arg(piecesBefore);
        for (int tap = 0; tap < 3; ++tap) {
            app.TapAt(point);
            if (engine.WaitInRealTime([&] { return InPage(placed).toBool(); }, 5s))
                return;
        }
        ADD_FAILURE() << "the tap on cell " << cell << " placed nothing";
    }
};

TEST_F(Journey, AVipPicksAGameWinsItAndIsPaid)
{
    Player().Resource.Edit().VIPAccountDuration = 86'400;
    EnterLobby();

    TapPaidRoomType();
    ASSERT_TRUE(app.Shows("GameDownloader"));
    EXPECT_EQ(Sent<FindMatchReq>(), 0);
    ASSERT_TRUE(engine.WaitInRealTime(
        [this] { return engine.Logged("GameLoaded Received.") && engine.Logged("download finished"); }));
    ASSERT_TRUE(engine.AdvanceUntil([this] { return app.Shows("MatchmakingPanel"); }, 3s));

    ASSERT_TRUE(engine.WaitInRealTime([this] { return Heard("GameLoaded"); }));
    InPage("var calls = [], started, call = c2_callFunction;"
           "c2_callFunction = (name, values) => {"
           "    calls.push(name); if (name === 'StartGame') started = values; call(name, values); }; 0");
    MakeMatch();
    EXPECT_EQ(Coins(), StartingCoins - Fee);
    engine.Advance(PauseAfterMatch);
    ASSERT_TRUE(engine.WaitInRealTime([this] { return Heard("GameReallyStarted"); }));

    // The bot plays as its room's ID has it, so the player plays a line that wins against the same bot in that room.
    const QVariantList line = WithBot(WinningLine).toList();
    ASSERT_FALSE(line.isEmpty()) << qPrintable(InPage("JSON.stringify(started)").toString());
    for (int move = 0; move + 1 < line.size(); ++move)
        ASSERT_NO_FATAL_FAILURE(Play(line[move].toInt(), 2 * move));
    EXPECT_EQ(InPage("calls.join()"), "StartGame,SetAudioOptions");
    ASSERT_NO_FATAL_FAILURE(Play(line.back().toInt(), 2 * (line.size() - 1)));

    // The result waits for its button, however long the player takes to read it.
    ASSERT_TRUE(engine.WaitInRealTime([this] { return InPage("!document.getElementById('result').hidden").toBool(); }));
    EXPECT_FALSE(engine.WaitInRealTime([this] { return !IsGameOpen(); }, 4s));
    EXPECT_EQ(InPage("document.getElementById('winnings').textContent").toString().toStdString(),
              (Texts::Digits(QString::number(Prize)) + " سکه جایزه گرفتی").toStdString());
    app.TapAt(Centre("continue"));
    ASSERT_TRUE(engine.WaitInRealTime([this] { return !IsGameOpen(); }));

    const int paid = StartingCoins - Fee + Prize + Prize / 10;
    EXPECT_TRUE(ShowsToast("Game_Win_Message"));
    EXPECT_EQ(Coins(), paid);

    engine.Advance(4s);
    EXPECT_EQ(Sent<GetUserResourceReq>(), 1);
    EXPECT_EQ(Player().Resource->Coin, paid);
    EXPECT_EQ(Coins(), paid);
    EXPECT_FALSE(engine.Logged("COIN IS NOT SYNC!"));
    EXPECT_TRUE(engine.AdvanceUntil([&] { return app.Texts("HeaderPanel").contains(Texts::Number(paid)); }));
}

// The page's own bot, played in the page against one line in many rooms: between the moves that it rates alike it
// chooses by the room, and a room plays again as it did.
TEST_F(Journey, TheBotVariesItsMovesByTheRoomAndRepeatsThemInTheSameRoom)
{
    ASSERT_NO_FATAL_FAILURE(LoadPage());
    const QVariantMap games = WithBot(R"((Bot, Board) => {
        const play = seed => {
            const board = new Board({ columns: 3, rows: 3, line: 3, falls: false });
            const bot = new Bot(1, seed);
            const replies = [];
            for (const cell of [0, 8, 6, 7]) {
                if (board.cells[cell] !== null || board.lineMadeBy(0, cell))
                    break;
                board.cells[cell] = 0;
                const reply = bot.choose(board);
                board.cells[reply] = 1;
                replies.push(reply);
            }
            return replies.join(' ');
        };
        const rooms = Array.from({ length: 20 }, (_, index) => 5001 + index);
        return { first: rooms.map(play), again: rooms.map(play) };
    })")
                                  .toMap();
    const QStringList first = games.value("first").toStringList();
    ASSERT_EQ(first.size(), 20);
    EXPECT_EQ(games.value("again").toStringList(), first);
    QStringList lines = first;
    lines.removeDuplicates();
    EXPECT_GT(lines.size(), 1) << qPrintable(first.join(", "));
}

// Every line of the player's moves, followed through a hundred rooms, meets one where it loses or where the bot takes
// one of its cells first, at every level. The easy bot still loses to the line that beats it most often. On four in a
// row, no line of up to six column taps wins in every room against the bot of either of its room types.
TEST_F(Journey, NoLineWinsInEveryRoomAndTheEasyBotStillLosesOften)
{
    ASSERT_NO_FATAL_FAILURE(LoadPage());
    const QVariantMap found = WithBot("(Bot, Board) => {" + Lines + R"(
        const rooms = Array.from({ length: 100 }, (_, index) => 5001 + index);
        const unstopped = level => linesWhere(line => {
            const ends = rooms.map(room => outcome(level, room, line));
            if (ends.some(end => end === 'lost' || end === 'taken'))
                return 'leave';
            return ends.includes('open') ? 'follow' : 'found';
        }).map(line => line.join(' '));
        const wins = line => rooms.filter(room => outcome(1, room, line) === 'won').length;
        // The bot has no four before the player's fourth tap, so lines are read there and at full length only; the
        // room that stopped the last line is tried first.
        const Taps = 6;
        const winningEverywhere = level => {
            const order = [...rooms];
            const found = [];
            const follow = line => {
                if (line.length === 4 || line.length === Taps) {
                    let isOpen = false;
                    for (const [index, room] of order.entries()) {
                        const end = outcome(level, room, line, FourInARow);
                        if (end === 'lost' || end === 'taken' || (end === 'open' && line.length === Taps)) {
                            order.unshift(...order.splice(index, 1));
                            return;
                        }
                        isOpen ||= end === 'open';
                    }
                    if (!isOpen)
                        return found.push(line.join(' '));
                }
                if (line.length < Taps)
                    for (let column = 0; column < FourInARow.columns; ++column)
                        follow([...line, column]);
            };
            follow([]);
            return found;
        };
        return {
            unstopped: [1, 2, 3].map(unstopped),
            wins: [[0, 1, 6, 3], [0, 8, 6, 7], [1, 7, 3]].map(wins),
            fourInARow: [1, 2].map(winningEverywhere),
        };
    })")
                                  .toMap();
    const QVariantList unstopped = found.value("unstopped").toList();
    ASSERT_EQ(unstopped.size(), 3);
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(unstopped[level - 1].toStringList(), QStringList()) << "level " << level;
    const QVariantList wins = found.value("wins").toList();
    ASSERT_EQ(wins.size(), 3);
    EXPECT_GE(wins[0].toInt(), 80) << "0 1 6 3";
    EXPECT_GT(wins[1].toInt(), 20) << "0 8 6 7";
    EXPECT_LT(wins[1].toInt(), 80) << "0 8 6 7";
    EXPECT_EQ(wins[2].toInt(), 0) << "1 7 3";
    const QVariantList fourInARow = found.value("fourInARow").toList();
    ASSERT_EQ(fourInARow.size(), 2);
    for (int level = 1; level <= 2; ++level)
        EXPECT_EQ(fourInARow[level - 1].toStringList(), QStringList()) << "four in a row, level " << level;
}

} // namespace
