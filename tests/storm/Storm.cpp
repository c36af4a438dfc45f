#include "Storm.h"

#include "appdriver/AppDriver.h"
#include "driver/FakeWebBrowser.h"
#include "driver/NetworkPump.h"
#include "driver/QuietSockets.h"
#include "engine/DelayedCall.h"
#include "engine/SceneManager.h"
#include "messages/hub/Session.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "shell/windows/UI_WindowBase.h"
#include "standin/StandIn.h"
#include "standin/families/AccountChanges.h"
#include "standin/state/Wallet.h"
#include "transport/session/NetworkManager.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtQuick/private/qquickitem_p.h>
#include <gtest/gtest.h>

namespace {

constexpr Seconds LongestWait = 10s;
constexpr Seconds StuckAfter = 60s;

QStringList* runningSteps = nullptr;

// Whether anybody listens to a signal of an object, which QObject tells only its own kind.
struct SignalPeek : QObject {
    static bool IsConnected(const QObject& object, const QMetaMethod& signal)
    {
        return (object.*(&SignalPeek::isSignalConnected))(signal);
    }
};

const QStringList& TypedTexts()
{
    static const QStringList texts{
        "",
        "hello",
        "سلام دوست من، بازی کنیم؟",
        "😀🎉👍🏽",
        "Sara ۱۲۳ 456",
        QString(600, u'ب'),
        "line one\nline two",
        "<b>bold</b> %1 ../..",
    };
    return texts;
}

// The wallet that both sides must agree on.
struct Holdings {
    int coins = 0;
    int tickets = 0;
    int level = 0;
    int xp = 0;
    int vipSeconds = 0;
    int shovels = 0;

    static Holdings Of(const nimbo::LongerUserInfo& account)
    {
        return {account.Resource->Coin,
                account.Resource->Ticket,
                account.CurrentXpLevel->Level,
                account.CurrentXpLevel->ClaimedXp,
                account.Resource->VIPAccountDuration,
                account.Resource->Shovel};
    }

    bool operator==(const Holdings&) const = default;

    QString Text() const
    {
        return QString("coins %1, tickets %2, level %3 with %4 XP, VIP %5 s, shovels %6")
            .arg(coins)
            .arg(tickets)
            .arg(level)
            .arg(xp)
            .arg(vipSeconds)
            .arg(shovels);
    }
};

// What the app has booked as rewards since it started, and what the stand-in paid it meanwhile.
struct Bookings {
    qint64 coins = 0;
    qint64 tickets = 0;
    qint64 xp = 0;
};

class Storm {
public:
    explicit Storm(const StormPlan& plan)
        : m_plan(plan)
        , m_random(plan.seed)
    {
        m_standIn.configs.Cat.Edit().IsActive = false; // it would take the taps on whatever it flew over
        m_app.settings = m_standIn.settings;
        m_engine.AllowPendingWork(&m_standIn, [this] { return m_standIn.web.HeldCount(); });
        m_standIn.hub.faults.Seed(plan.seed * 2 + 1);
        m_standIn.chat.faults.Seed(plan.seed * 2 + 2);
        Log::MessageReceived.Subscribe(&m_engine, [this](const LogLine& line) {
            if (line.type == LogType::Exception)
                Fail("An exception was logged: " + line.text);
        });
        runningSteps = &m_report.steps;
    }

    ~Storm() { runningSteps = nullptr; }

    StormReport Run()
    {
        Start();
        for (int step = 0; step < m_plan.steps && !HasFailed(); ++step) {
            PlayStep(step);
            m_report.stepsTaken = step + 1;
            if (m_app.HasQuit()) {
                Note(step, "the app quit: start it again on the same device");
                Start();
            }
            Watch();
        }
        if (!HasFailed())
            Finish();
        m_report.logTail = m_engine.log.mid(std::max<qsizetype>(0, m_engine.log.size() - 40));
        return std::move(m_report);
    }

private:
    bool HasFailed() const { return !m_report.failures.isEmpty() || testing::Test::HasFailure(); }

    void Fail(const QString& why) { m_report.failures << why; }

    void Note(int step, const QString& what) { m_report.steps << QString("%1 [%2] %3").arg(step).arg(Screen(), what); }

    bool Chance(double chance) { return m_random.generateDouble() < chance; }
    int Draw(int end) { return end > 0 ? static_cast<int>(m_random.bounded(end)) : 0; }
    Seconds DrawSpan(Seconds longest) { return longest * m_random.generateDouble(); }

    static bool IsInMainScene()
    {
        return SceneManager::Instance && SceneManager::Instance->ActiveSceneName() == Scenes::Main;
    }

    // The games tab of the main scene, with nothing over it.
    static bool IsInLobby()
    {
        return IsInMainScene() && BackManager::instance
               && (BackManager::instance->Stack().isEmpty() || Screen() == "UI_GamePanel");
    }

    // The window on top of the back stack, or the scene.
    static QString Screen()
    {
        if (!SceneManager::Instance)
            return "none";
        if (IsInMainScene() && BackManager::instance && !BackManager::instance->Stack().isEmpty()) {
            if (const UI_WindowBase* top = BackManager::instance->Stack().last())
                return QString::fromLatin1(top->metaObject()->className());
        }
        return SceneManager::Instance->ActiveSceneName();
    }

    void Start()
    {
        m_app.Restart();
        m_engine.Settle();
        m_booked = {};
        m_paidBefore = Ledger().payments.size();
        m_wallet = nullptr;
    }

    void PlayStep(int step)
    {
        const double kind = m_random.generateDouble();
        if (m_app.Google().IsWaiting() && Chance(0.3))
            AnswerGoogle(step);
        else if (IsPageOpen() && Chance(0.25))
            PlayPage(step);
        else if (kind < 0.42)
            TapSomething(step);
        else if (kind < 0.47)
            HoldSomething(step);
        else if (kind < 0.55)
            TypeSomething(step);
        else if (kind < 0.64) {
            Note(step, "back");
            m_app.PressBack();
        } else if (kind < 0.86) {
            const Seconds span = DrawSpan(LongestWait);
            Note(step, QString("wait %1 s").arg(span.count(), 0, 'f', 2));
            m_engine.Advance(span);
        } else {
            Misbehave(step);
        }
        // Nothing that the step wanted could be reached, as under the loading overlay: a moment passes instead.
        if (m_report.steps.isEmpty() || !m_report.steps.last().startsWith(QString::number(step) + ' ')) {
            const Seconds span = DrawSpan(2s);
            Note(step, QString("nothing to reach: wait %1 s").arg(span.count(), 0, 'f', 2));
            m_engine.Advance(span);
        }
        m_report.screens.insert(Screen());
    }

    QList<QQuickItem*> Reachable(const std::function<bool(QQuickItem&)>& isWanted)
    {
        QList<QQuickItem*> found;
        for (QQuickItem* item : m_app.VisibleItems()) {
            if (item->isEnabled() && isWanted(*item) && m_app.IsReachable(*item))
                found << item;
        }
        return found;
    }

    static bool IsTappable(QQuickItem& item)
    {
        if (item.inherits("TapItem"))
            return true;
        // A mouse area that nobody listens to only keeps taps from what lies beneath.
        if (!item.inherits("QQuickMouseArea"))
            return false;
        for (const char* signal : {"clicked(QQuickMouseEvent*)", "pressed(QQuickMouseEvent*)",
                                   "released(QQuickMouseEvent*)", "pressAndHold(QQuickMouseEvent*)"}) {
            const int index = item.metaObject()->indexOfSignal(signal);
            if (index >= 0 && SignalPeek::IsConnected(item, item.metaObject()->method(index)))
                return true;
        }
        return false;
    }

    static QString NameOf(const QQuickItem& item)
    {
        QString name = item.objectName();
        for (const QQuickItem* parent = item.parentItem(); name.isEmpty() && parent; parent = parent->parentItem())
            name = parent->objectName().isEmpty() ? QString() : parent->objectName() + "/…";
        const QString text = item.property("text").toString().left(24);
        return QString("%1 '%2'").arg(name.isEmpty() ? item.metaObject()->className() : name, text);
    }

    void TapSomething(int step)
    {
        const auto items = Reachable(IsTappable);
        if (items.isEmpty())
            return;
        QQuickItem* item = items[Draw(items.size())];
        Note(step, "tap " + NameOf(*item));
        m_app.TapItem(*item);
    }

    void HoldSomething(int step)
    {
        const auto items = Reachable(
            [](QQuickItem& item) { return IsTappable(item) || QQuickItemPrivate::get(&item)->hasPointerHandlers(); });
        if (items.isEmpty())
            return;
        QQuickItem* item = items[Draw(items.size())];
        const Seconds span = 0.6s + DrawSpan(1s);
        Note(step, QString("hold %1 for %2 s").arg(NameOf(*item)).arg(span.count(), 0, 'f', 2));
        m_app.HoldItem(*item, span);
    }

    void TypeSomething(int step)
    {
        const auto fields = Reachable([](QQuickItem& item) {
            return (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
                   && !item.property("readOnly").toBool();
        });
        if (fields.isEmpty())
            return;
        QQuickItem* field = fields[Draw(fields.size())];
        const QString text = TypedTexts()[Draw(TypedTexts().size())];
        Note(step, QString("type %1 letters into %2").arg(text.size()).arg(NameOf(*field)));
        m_app.TypeInto(*field, text);
    }

    bool IsPageOpen() const { return !m_app.Browser().pages.empty() && m_app.Browser().Latest().IsOpen(); }

    // The part of the latest page: a game's own reports, sound or not, or the browser failing under it.
    void PlayPage(int step)
    {
        static const QStringList messages{
            "GameReallyStarted",
            "EndGameWithBot?Result=0",
            "EndGameWithBot?Result=1",
            "EndGameWithBot?Result=2",
            "GameFinished?Prize=1",
            "GameFinished?Prize=0",
            "GameClosed?Reason=1&Score=7",
            "GameClosed?Reason=0",
            "GameClosed?Reason=3&Score=-5",
            "GameClosed?Reason=99",
            "GameClosed?Reason=abc",
            "OptionsClicked",
            "AvatarClickedInGame?id=-2",
            "AvatarClickedInGame?id=99999",
            "SetBgColor?color=%23ff0000",
            "SetBgColor?color=javascript%3Aalert(1)",
            "SendDesignEventWithValue?Event=x&Value=NaN",
            "SendFPSDropEven?fps=",
            "NoSuchMessage?x=%zz",
        };
        FakeWebPage& page = m_app.Browser().Latest();
        const int choice = Draw(static_cast<int>(messages.size()) + 4);
        if (choice < messages.size()) {
            Note(step, "the page sends " + messages[choice]);
            page.Send(messages[choice]);
        } else if (choice == messages.size()) {
            Note(step, "the page loads");
            page.LoadGame();
        } else if (choice == messages.size() + 1) {
            Note(step, "the page fails to load");
            page.Fail();
        } else if (choice == messages.size() + 2) {
            Note(step, "the page's process crashes");
            page.Crash();
        } else {
            Note(step, "the page asks to close");
            page.AskToClose();
        }
        m_engine.Settle();
    }

    // The device's account picker, which the player closes or picks from.
    void AnswerGoogle(int step)
    {
        using Outcome = platform::GoogleSignInResult::Outcome;
        const auto accounts = standin::GoogleAccounts();
        switch (Draw(4)) {
        case 0:
            Note(step, "close Google's account picker");
            m_app.Google().Finish({.outcome = Outcome::Cancelled});
            break;
        case 1:
            Note(step, "Google's account picker fails");
            m_app.Google().Finish({.outcome = Outcome::Failed});
            break;
        default: {
            const standin::GoogleAccount& account = accounts[Draw(static_cast<int>(accounts.size()))];
            Note(step, "pick " + account.givenName + " in Google's account picker");
            m_app.Google().Pick(account.givenName, account.email);
            break;
        }
        }
        m_engine.Settle();
    }

    // A change of the stand-in's behaviour.
    void Misbehave(int step)
    {
        standin::FramedServer& server = Chance(0.7) ? m_standIn.hub : m_standIn.chat;
        const QString name = &server == &m_standIn.hub ? "hub" : "chat";
        struct Knob {
            double standin::Faults::*chance;
            std::array<double, 3> levels;
            const char* what;
        };
        static constexpr std::array<Knob, 4> knobs{{
            {&standin::Faults::nullChance, {0, 0.05, 0.2}, "%1 answers %2 of requests with nil"},
            {&standin::Faults::delayChance, {0, 0.1, 0.3}, "%1 delays %2 of requests by up to 8 s"},
            {&standin::Faults::reorderChance, {0, 0.1, 0.3}, "%1 answers %2 of requests out of order"},
            {&standin::Faults::hollowChance, {0, 0.05, 0.2}, "%1 hollows a member of %2 of replies"},
        }};
        const int kind = Draw(10);
        if (kind < static_cast<int>(knobs.size())) {
            const Knob& knob = knobs[kind];
            const double chance = knob.levels[Draw(3)];
            Note(step, QString(knob.what).arg(name).arg(chance));
            server.faults.*knob.chance = chance;
            return;
        }
        switch (kind) {
        case 4:
            Note(step, "drop the " + name + " connections");
            server.DropConnections();
            m_stuckSince.reset();
            return;
        case 5: {
            const Seconds span = DrawSpan(30s);
            Note(step, QString("%1 refuses connections for %2 s").arg(name).arg(span.count(), 0, 'f', 1));
            server.RefuseConnections();
            CallAfter(&m_standIn, span, [&server] { server.AcceptConnections(); });
            return;
        }
        case 6:
        case 7: {
            static const QStringList pushes = standin::PushClassNames();
            const QString push = pushes[Draw(pushes.size())];
            const bool randomly = Chance(0.5);
            Note(step, QString("%1 pushes %2 with %3 members").arg(name, push, randomly ? "random" : "zero"));
            const Union<Message> message = standin::MakeMessage(push, randomly ? &m_random : nullptr);
            server.Push(message);
            return;
        }
        case 8:
            Note(step, "hub pushes ForceLogout");
            m_standIn.hub.Push(nimbo::ForceLogout{});
            return;
        default: {
            const Seconds span = DrawSpan(60s);
            Note(step, QString("discovery says maintenance for %1 s, and the hub drops").arg(span.count(), 0, 'f', 1));
            m_standIn.discovery.UnderMaintenance = 1;
            m_standIn.hub.DropConnections();
            CallAfter(&m_standIn, span, [this] { m_standIn.discovery.UnderMaintenance = 0; });
            return;
        }
        }
    }

    // After each step: the app's bookings, and a wait that never ends.
    void Watch()
    {
        if (ResourceManager::instance && ResourceManager::instance != m_wallet) {
            m_wallet = ResourceManager::instance;
            m_wallet->OnPlayerCoinChanged.Subscribe(m_wallet, [this](const ResourceChange& change) {
                if (change.addedValue > 0)
                    m_booked.coins += change.addedValue + change.vipBonus;
            });
            m_wallet->OnPlayerTicketChanged.Subscribe(m_wallet, [this](const ResourceChange& change) {
                if (change.addedValue > 0)
                    m_booked.tickets += change.addedValue;
            });
            m_wallet->OnPlayerXpIncreased.Subscribe(
                m_wallet, [this](const XpIncrement& change) { m_booked.xp += change.addedValue; });
        }
        CheckBookings();
        if (IsInMainScene() && BackManager::instance) {
            const auto& stack = BackManager::instance->Stack();
            for (qsizetype index = 0; index < stack.size(); ++index) {
                if (stack[index] && stack.indexOf(stack[index], index + 1) > index)
                    Fail(QString("%1 is on the back stack twice").arg(stack[index]->metaObject()->className()));
            }
        }

        // Only a signed-in session counts. Until then the servers keep the app out, or a step of signing in has
        // failed, which leaves the session waiting, without a time-out, for the connection to drop.
        if (!m_app.Shows("UI_LoadingPanel") || !NetworkManager::IsConnected()) {
            m_stuckSince.reset();
            return;
        }
        // Countdowns and clocks tick on a screen that is stuck.
        static const QRegularExpression digits("[0-9\\x{06F0}-\\x{06F9}\\x{0660}-\\x{0669}]");
        const QString screen = m_app.Texts().join('|').remove(digits);
        if (!m_stuckSince || screen != m_stuckScreen) {
            m_stuckSince = m_engine.clock.Now();
            m_stuckScreen = screen;
        } else if (m_engine.clock.Now() - *m_stuckSince >= StuckAfter) {
            Fail(QString("The loading overlay stayed up for %1 s with nothing changing on screen: %2")
                     .arg(StuckAfter.count())
                     .arg(screen.left(300)));
        }
    }

    static standin::Ledger& Ledger()
    {
        static standin::Ledger ledger;
        return ledger;
    }

    // Since the app's start, it has booked no more than the stand-in paid this device's account.
    void CheckBookings()
    {
        const int accountId = NetworkManager::ActiveUser ? NetworkManager::ActiveUser->ID : 0;
        Bookings paid;
        const auto& payments = Ledger().payments;
        for (std::size_t index = m_paidBefore; index < payments.size(); ++index) {
            if (payments[index].accountId != accountId)
                continue;
            paid.coins += std::max(payments[index].reward.Coin, 0) + payments[index].vipBonusCoins;
            paid.tickets += std::max(payments[index].reward.Ticket, 0);
            paid.xp += std::max(payments[index].reward.XP, 0);
        }
        if (m_booked.coins > paid.coins || m_booked.tickets > paid.tickets || m_booked.xp > paid.xp)
            Fail(QString("The app booked more than it was paid since it started: %1 coins, %2 tickets, %3 XP booked, "
                         "%4, %5, %6 paid")
                     .arg(m_booked.coins)
                     .arg(m_booked.tickets)
                     .arg(m_booked.xp)
                     .arg(paid.coins)
                     .arg(paid.tickets)
                     .arg(paid.xp));
    }

    // The faults stop, and the app must come to rest in the lobby with the stand-in's wallet.
    void Finish()
    {
        const int last = m_plan.steps;
        Note(last, "the faults stop");
        for (standin::FramedServer* server : {&m_standIn.hub, &m_standIn.chat}) {
            server->faults.Off();
            server->AcceptConnections();
        }
        m_standIn.discovery.UnderMaintenance = 0;
        // A step of signing in that failed is tried again on the next connection only.
        m_standIn.hub.DropConnections();
        m_standIn.chat.DropConnections();

        // Back, or the restart that a logout or a notice of the loading scene asks for, leads home.
        for (int tries = 0; tries < 20 && !HasFailed(); ++tries) {
            if (m_app.HasQuit()) {
                Note(last, "the app quit: start it again on the same device");
                Start();
            }
            if (!m_engine.AdvanceUntil([] { return IsInMainScene() && NetworkManager::IsConnected(); }, 60s)) {
                const QString stage = m_app.Texts().join(" | ").left(200);
                if (IsInMainScene()) {
                    Note(last, "back, not connected yet; the stage says: " + stage);
                    m_app.PressBack();
                } else {
                    Note(last, "start again, as the loading scene does not lead on; it says: " + stage);
                    Start();
                }
                continue;
            }
            m_engine.Advance(3s);
            Watch();
            if (IsInLobby() && !m_app.Shows("UI_LoadingPanel"))
                break;
            // A dialog that back does not close asks for its button, such as the restart after a logout.
            if (Screen() == "DialogBox" && m_report.steps.last().endsWith("] back") && m_app.Shows("rightButton")) {
                Note(last,
                     "tap the dialog's button, which back does not close: " + m_app.Texts().join(" | ").right(120));
                m_app.Tap("rightButton");
                continue;
            }
            Note(last, "back");
            m_app.PressBack();
        }
        if (HasFailed())
            return;

        if (!IsInMainScene() || !NetworkManager::IsConnected())
            return Fail("After the faults stopped the app did not come back to the lobby, connected");
        if (m_app.Shows("UI_LoadingPanel"))
            return Fail("After the faults stopped the loading overlay stayed up");
        if (!IsInLobby())
            return Fail("Back did not lead to the lobby: " + Screen() + " stays on top");
        CheckWindowsOnce();

        const auto* account = m_standIn.accounts.Find(NetworkManager::ActiveUser->ID);
        if (!account)
            return Fail("The app is signed in to an account that the stand-in does not have");
        const Holdings app = Holdings::Of(*NetworkManager::ActiveUser);
        const Holdings standIn = Holdings::Of(*account);
        if (app != standIn)
            Fail("The wallets differ. The app holds " + app.Text() + "; the stand-in " + standIn.Text());
        CheckBookings();
        m_report.screens.insert(Screen());
    }

    // No window is on the stage twice.
    void CheckWindowsOnce()
    {
        QStringList roots;
        for (QQuickItem* item : m_app.VisibleItems()) {
            const QString name = item->objectName();
            if (name.startsWith("Window_") || name.startsWith("UI_"))
                roots << name;
        }
        roots.removeDuplicates();
        for (const QString& root : roots) {
            if (m_app.Count(root) > 1)
                Fail(root + " is shown twice");
        }
    }

    StormPlan m_plan;
    QRandomGenerator m_random;
    StormReport m_report;

    TestEngine m_engine;
    QuietSockets m_sockets{m_engine}; // before the network thread's pump, which then hands over what they brought
    NetworkPump m_network{m_engine};
    standin::StandIn m_standIn;
    AppDriver m_app{m_engine};

    ResourceManager* m_wallet = nullptr;
    Bookings m_booked;
    std::size_t m_paidBefore = 0;
    std::optional<AppTime> m_stuckSince;
    QString m_stuckScreen;
};

} // namespace

StormReport RunStorm(const StormPlan& plan)
{
    return Storm(plan).Run();
}

QStringList LastStormSteps(int count)
{
    return runningSteps ? runningSteps->mid(std::max<qsizetype>(0, runningSteps->size() - count)) : QStringList();
}
