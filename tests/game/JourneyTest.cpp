#include "HostTest.h"
#include "platform/webview/WebView.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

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
    InPage("var calls = [], call = c2_callFunction;"
           "c2_callFunction = (name, values) => { calls.push(name); call(name, values); }; 0");
    MakeMatch();
    EXPECT_EQ(Coins(), StartingCoins - Fee);
    engine.Advance(PauseAfterMatch);
    ASSERT_TRUE(engine.WaitInRealTime([this] { return Heard("GameReallyStarted"); }));

    // This room type's bot takes the middle, and blocks only the first threat.
    ASSERT_NO_FATAL_FAILURE(Play(0, 0));
    ASSERT_NO_FATAL_FAILURE(Play(1, 2));
    ASSERT_NO_FATAL_FAILURE(Play(6, 4));
    EXPECT_EQ(InPage("calls.join()"), "StartGame,SetAudioOptions");
    ASSERT_NO_FATAL_FAILURE(Play(3, 6));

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
    EnterLobby();
    TapPaidRoomType();
    ASSERT_TRUE(engine.WaitInRealTime(
        [this] { return engine.Logged("GameLoaded Received.") && engine.Logged("download finished"); }));
    ASSERT_TRUE(engine.AdvanceUntil([this] { return app.Shows("MatchmakingPanel"); }, 3s));
    ASSERT_TRUE(engine.WaitInRealTime([this] { return Heard("GameLoaded"); }));
    InPage(R"(Promise.all(['bot', 'board'].map(name => import(new URL(`../line-games/${name}.js`, location.href).href)))
    .then(([{ Bot }, { Board }]) => {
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
        window.games = { first: rooms.map(play), again: rooms.map(play) };
    }, failure => window.games = { failure: String(failure) }); 0)");
    ASSERT_TRUE(engine.WaitInRealTime([this] { return InPage("window.games !== undefined").toBool(); }));
    ASSERT_EQ(InPage("window.games.failure ?? ''").toString(), "");
    const QStringList first = InPage("window.games.first").toStringList();
    ASSERT_EQ(first.size(), 20);
    EXPECT_EQ(InPage("window.games.again").toStringList(), first);
    QStringList lines = first;
    lines.removeDuplicates();
    EXPECT_GT(lines.size(), 1) << qPrintable(first.join(", "));
}

} // namespace
