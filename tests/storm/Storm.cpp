#include "Storm.h"

#include "appdriver/AppDriver.h"
#include "codec/Codec.h"
#include "codec/Enum.h"
#include "driver/FakeWebBrowser.h"
#include "driver/NetworkPump.h"
#include "driver/QuietSockets.h"
#include "engine/DelayedCall.h"
#include "engine/SceneManager.h"
#include "lobby/game/GameRewards.h"
#include "lobby/home/EventRow.h"
#include "messages/chat/Chat.h"
#include "messages/hub/Session.h"
#include "messages/hub/Support.h"
#include "messages/hub/ZurEvent.h"
#include "platform/Preferences.h"
#include "platform/Profile.h"
#include "progression/events/digmap/ZurSpotItem.h"
#include "shell/UI_Manager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "shell/windows/UI_LoadingPanel.h"
#include "shell/windows/UI_WindowBase.h"
#include "standin/StandIn.h"
#include "standin/families/AccountChanges.h"
#include "standin/families/Company.h"
#include "standin/families/News.h"
#include "standin/families/Support.h"
#include "standin/state/Groups.h"
#include "standin/state/Outbox.h"
#include "standin/state/Wallet.h"
#include "transport/session/NetworkManager.h"

#include <QAbstractEventDispatcher>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QValidator>
#include <QtQuick/private/qquickitem_p.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr Seconds LongestWait = 10s;
constexpr Seconds StuckAfter = 60s;
// A page loads on its own within this span, drawn as it opens: longer than a game waits before it says that its page
// was slow.
constexpr Seconds PageLoadsWithin = 45s;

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
        // What a form asks for: a phone number, an e-mail address, a code.
        "09121234567",
        "sara@example.com",
        "12345",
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

// Rewards, field by field: what the app booked, or what the stand-in paid.
struct Rewards {
    qint64 coins = 0;
    qint64 tickets = 0;
    qint64 xp = 0;

    QString Text() const { return QString("%1 coins, %2 tickets, %3 XP").arg(coins).arg(tickets).arg(xp); }
};

class Storm {
public:
    explicit Storm(const StormPlan& plan)
        : m_plan(plan)
        , m_random(plan.seed)
    {
        m_standIn.configs.Cat.Edit().IsActive = false; // it would take the taps on whatever it flew over
        // What the stand-in serves a person who plays against it, but for the regulars' chat in public groups, which
        // runs in real time.
        standin::ServeCompany(m_standIn, {.regularsTalk = false});
        // Its players are verified, each with a phone number, an e-mail address and a user name, which a player who
        // owns one of them would type to sign in to it.
        int verified = 0;
        for (standin::Account* account : m_standIn.accounts.All()) {
            if (!account->IsVerified || !QString(account->Phone).isEmpty())
                continue;
            ++verified;
            account->Phone = QString("0912000000%1").arg(verified);
            account->Email = QString("player%1@example.com").arg(verified);
            account->Username = QString("player%1").arg(verified);
        }
        m_app.settings = m_standIn.settings;
        m_engine.AllowPendingWork(&m_standIn, [this] { return m_standIn.web.HeldCount(); });
        // After the sockets were looked at and the network thread caught up: what that thread handed over meanwhile,
        // such as a reply that it read as its pump began.
        m_engine.AddPump(&m_standIn,
                         [] { return QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents); });
        // Every window that shows, however briefly.
        m_engine.AddPump(&m_standIn, [this] {
            NoteWindows();
            return false;
        });
        m_standIn.chat.Replied.Subscribe(&m_engine, [this](standin::Client*, const Union<Message>& request, bool) {
            if (const auto join = request.As<chat::JoinToChannelReq>()) {
                m_channels.insert(join->ID);
                m_channels.insert(join->GroupOrFriendID);
            }
        });
        m_standIn.hub.faults.Seed(plan.seed * 2 + 1);
        m_standIn.chat.faults.Seed(plan.seed * 2 + 2);
        for (standin::FramedServer* server : {&m_standIn.hub, &m_standIn.chat}) {
            server->Pushed.Subscribe(&m_engine, [this, server](const Union<Message>& push) {
                if (!m_pushing && push)
                    m_realPushes[server][wire::CaseName(push)] = push;
            });
        }
        NetworkManager::ServerStatusUpdate.Subscribe(&m_engine, [this](NetworkManager::ServerStatusMessage state) {
            if (state == NetworkManager::ServerStatusMessage::Authenticated) {
                ++m_signIns;
                GiveOwnGroup();
            }
        });
        WatchDigs(); // before the payments are attributed to their replies
        m_standIn.hub.Replied.Subscribe(
            &m_engine, [this](standin::Client* client, const Union<Message>& request, bool struck) {
                m_struckReplies += struck ? 1 : 0;
                // The app books some rewards as its configuration gives them.
                if (request.As<nimbo::GetGameConfigsReq>())
                    m_configurationStruck = struck;
                for (; m_attributed < Ledger().payments.size(); ++m_attributed)
                    m_delivery.push_back({struck || m_configurationStruck ? Delivery::Unsure : Delivery::Sent, client});
            });
        Log::MessageReceived.Subscribe(&m_engine, [this](const LogLine& line) {
            if (line.type == LogType::Exception)
                Fail("An exception was logged: " + line.text);
        });
        runningSteps = &m_report.steps;
    }

    ~Storm() { runningSteps = nullptr; }

    StormReport Run()
    {
        // A wait that never ends throws: the run fails there, and reports what it saw and its last steps.
        try {
            Play();
        } catch (const std::exception& error) {
            Fail(QString::fromLocal8Bit(error.what()));
        }
        m_report.logTail = m_engine.log.mid(std::max<qsizetype>(0, m_engine.log.size() - 40));
        for (const QMetaObject* kind : m_windowsShown)
            m_report.windows.insert(QString::fromLatin1(kind->className()));
        return std::move(m_report);
    }

private:
    void Play()
    {
        Start();
        for (int step = 0; step < m_plan.steps && !HasFailed(); ++step) {
            ++m_report.stepsOn[Screen()];
            PlayStep(step);
            LoadNewPages(step);
            m_report.stepsTaken = step + 1;
            if (m_app.HasQuit()) {
                // A player opens it again a little later, as one does after a maintenance notice's way out.
                const Seconds span = DrawSpan(LongestWait);
                Note(
                    step,
                    QString("the app quit: start it again on the same device %1 s later").arg(span.count(), 0, 'f', 2));
                m_engine.Advance(span);
                Start();
            }
            Watch();
        }
        if (!HasFailed())
            Finish();
    }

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

    // A dialog is on the back stack, on top or under a window that opened after it.
    static bool IsDialogUp()
    {
        const auto isDialog = [](const UI_WindowBase* window) { return window && window->inherits("DialogBox"); };
        return BackManager::instance && std::ranges::any_of(BackManager::instance->Stack(), isDialog);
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

    // A window is on the back stack while it is active, except the loading overlay, which stays off it.
    void NoteWindows()
    {
        if (BackManager::instance) {
            for (const UI_WindowBase* window : BackManager::instance->Stack()) {
                if (window)
                    m_windowsShown.insert(window->metaObject());
            }
        }
        if (UI_Manager::Instance && UI_Manager::Instance->loadingPanel->IsActiveInHierarchy())
            m_windowsShown.insert(UI_Manager::Instance->loadingPanel->metaObject());
    }

    void Start()
    {
        ++m_starts;
        m_pagesSeen = 0;
        m_pagesLoaded.clear();
        m_gamesStarted.clear();
        // The device's identifier, which it sends to the hub, comes from the seed as every draw of the run does.
        if (m_starts == 1)
            platform::Profile(m_app.ProfilePath())
                .Root()
                .Write(platform::Profile::DeviceIdFile, QString("%1\n").arg(m_plan.seed, 32, 16, QChar('0')).toUtf8());
        m_app.Restart();
        // The device has seen games finished before the run, as a player's has: one short of the app's next ask for a
        // rating, so that the first that a run finishes is one after which the app asks.
        if (m_starts == 1)
            platform::Preferences::Instance->SetInt(GameRewards::FinishedGamesKey,
                                                    GameRewards::GamesBetweenRatings - 1);
        m_engine.Settle();
        m_wallet = nullptr;
        m_walletBefore.reset();
    }

    void PlayStep(int step)
    {
        const double kind = m_random.generateDouble();
        if (m_app.Google().IsWaiting() && Chance(0.3))
            AnswerGoogle(step);
        else if (kind < 0.86 && IsWaiting() && IsStalledAsWritten() && Chance(0.1)) {
            // The loading scene or overlay waits, as written, for a connection that has nothing left to say: a player
            // gives up on it, closes the app and opens it again.
            Note(step, "the app waits for a quiet connection: close it and start it again");
            Start();
        } else if (kind < 0.64 && IsPageLoading() && Chance(0.75))
            WaitForPage(step);
        else if (IsPageOpen() && Chance(kind < 0.86 && IsPageLoaded() ? 0.6 : 0.25)) {
            // Once a game's page has loaded, a player mostly plays the game to its end; the faults keep their share.
            PlayPage(step);
        } else if (kind < 0.34)
            TapSomething(step);
        else if (kind < 0.37)
            FollowLink(step);
        else if (kind < 0.40)
            TakeLobbyOffer(step);
        else if (kind < 0.42)
            TapPush(step);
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
        // Nothing that the step wanted could be reached, as under the loading overlay or on the loading scene: the
        // player waits instead, as long as a step may wait.
        if (m_report.steps.isEmpty() || !m_report.steps.last().startsWith(QString::number(step) + ' ')) {
            const Seconds span = DrawSpan(LongestWait);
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

    // What the text fields on screen hold: a control tapped with other texts in the form is untapped with these.
    QString FormTexts()
    {
        QString texts;
        for (const QQuickItem* item : m_app.VisibleItems()) {
            if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
                texts += '|' + item->property("text").toString();
        }
        return texts;
    }

    // The view of the window in front, on top of the back stack: none over the bare scene.
    static QQuickItem* FrontView()
    {
        if (!IsInMainScene() || !BackManager::instance || BackManager::instance->Stack().isEmpty())
            return nullptr;
        const UI_WindowBase* top = BackManager::instance->Stack().last();
        return top ? top->View() : nullptr;
    }

    // Where the window in front has an empty field, half of the taps fill one instead. Three taps in four go to a
    // control of the window in front, where it has one, as a player tries what a window offers before the header and
    // the footer around it. Three in four go to a control that the run has not tapped yet, with the form as it stands,
    // where there is one, so that a form once filled is sent.
    void TapSomething(int step)
    {
        // Half the time a form in front is filled first.
        if (QQuickItem* empty = Chance(0.5) ? EmptyFieldInFront() : nullptr) {
            TypeSomething(step, empty);
            return;
        }
        auto items = Reachable(IsTappable);
        if (items.isEmpty())
            return;
        if (QQuickItem* front = FrontView()) {
            QList<QQuickItem*> inFront;
            for (QQuickItem* item : items) {
                if (front->isAncestorOf(item))
                    inFront << item;
            }
            if (!inFront.isEmpty() && Chance(0.75))
                items = inFront;
        }
        const QString form = FormTexts();
        QList<QQuickItem*> untapped;
        for (QQuickItem* item : items) {
            if (!m_tapped.contains(Screen() + ' ' + NameOf(*item) + form))
                untapped << item;
        }
        const bool fresh = !untapped.isEmpty() && Chance(0.75);
        QQuickItem* item = fresh ? untapped[Draw(untapped.size())] : items[Draw(items.size())];
        const QString name = NameOf(*item);
        m_tapped.insert(Screen() + ' ' + name + form);
        Note(step, (fresh ? "tap the untapped " : "tap ") + name);
        m_app.TapItem(*item);
    }

    // Where a player could follow a link or take what the lobby offers: the main scene, with neither the loading
    // overlay nor a game over it.
    bool OffersLinks()
    {
        return IsInMainScene() && UI_Manager::Instance && NetworkManager::Configs && !IsPageOpen()
               && !m_app.Shows("UI_LoadingPanel") && !UI_Manager::Instance->IsWindowOpen(WindowType::InGame);
    }

    // An internal link that the app offers: a place, as news, support and the pop-up name them, or the link of a news
    // item or of the pop-up.
    void FollowLink(int step)
    {
        if (!OffersLinks())
            return;
        QStringList places, links;
        for (const wire::Enumerator& place : wire::Enumerators<NewsOrMessageItemOnClickPlace>)
            places << "Internal::" + QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size()));
        for (const auto& news : standin::NewsBoard::Of(m_standIn).News) {
            if (!news->Link.isEmpty())
                links << news->Link;
        }
        if (const auto& popUp = NetworkManager::Instance ? NetworkManager::Instance->popUp : nullptr;
            popUp && !popUp->ButtonLink.isEmpty())
            links << popUp->ButtonLink;
        // Half of them a place, half the link of an item.
        const QStringList& drawn = links.isEmpty() || Chance(0.5) ? places : links;
        const QString link = drawn[Draw(drawn.size())];
        Note(step, "follow the link " + link);
        UI_Manager::Instance->OpenLink(link);
        m_engine.Settle();
    }

    // A card of the lobby's timed events, after going back to the lobby, or a tab of the footer.
    void TakeLobbyOffer(int step)
    {
        if (!OffersLinks())
            return;
        std::vector<EventRow*> cards;
        if (SceneManager::Instance->ActiveScene()) {
            for (EventRow* card : SceneManager::Instance->ActiveScene()->FindAll<EventRow>()) {
                if (card->IsActiveSelf())
                    cards.push_back(card);
            }
        }
        const int choice = Draw(static_cast<int>(cards.size()) + 3);
        if (choice < static_cast<int>(cards.size())) {
            Note(step, QString("go back to the lobby and open its event card %1")
                           .arg(cards[choice]->metaObject()->className()));
            const QPointer card = cards[choice];
            BackManager::instance->BackToHome();
            m_engine.Settle();
            if (card)
                card->Open();
        } else if (choice == static_cast<int>(cards.size())) {
            Note(step, "open the footer's games tab");
            UI_Manager::Instance->OnGamesTabBtnClicked();
        } else if (choice == static_cast<int>(cards.size()) + 1) {
            Note(step, "open the footer's friends tab");
            UI_Manager::Instance->OnFriendsTabBtnClicked();
        } else {
            Note(step, "open the footer's shop tab");
            UI_Manager::Instance->OnShopTabBtnClicked();
        }
        m_engine.Settle();
    }

    // A push message of any place, tapped in the tray: the app follows it as its main scene next starts, which the tap
    // brings about at once when it starts the app. A chat's code is one of the channels that the app joined.
    void TapPush(int step)
    {
        const auto& places = wire::Enumerators<PushNotifOnClickPlace>;
        const wire::Enumerator& place = places[Draw(static_cast<int>(places.size()))];
        const int code = m_channels.empty() || Chance(0.2)
                             ? 0
                             : *std::next(m_channels.begin(), Draw(static_cast<int>(m_channels.size())));
        const bool starts = Chance(0.5);
        Note(step, QString("tap a push of %1 with code %2 in the tray%3")
                       .arg(QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size())))
                       .arg(code)
                       .arg(starts ? ", which starts the app anew" : ""));
        if (starts)
            Start();
        platform::PushMessage push;
        push.data = {{"place", QString::number(place.value)}, {"code", QString::number(code)}};
        push.tapped = true;
        m_app.Push().MessageReceived.Raise(push);
        m_engine.Settle();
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

    static bool IsEditable(QQuickItem& item)
    {
        return (item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit"))
               && !item.property("readOnly").toBool();
    }

    // An empty field of the window in front, which a player fills before sending the form: none where there is none.
    QQuickItem* EmptyFieldInFront()
    {
        QQuickItem* front = FrontView();
        if (!front)
            return nullptr;
        const auto fields = Reachable([front](QQuickItem& item) {
            return IsEditable(item) && front->isAncestorOf(&item) && item.property("text").toString().isEmpty();
        });
        return fields.isEmpty() ? nullptr : fields[Draw(fields.size())];
    }

    void TypeSomething(int step, QQuickItem* field = nullptr)
    {
        if (!field) {
            const auto fields = Reachable(IsEditable);
            if (fields.isEmpty())
                return;
            field = fields[Draw(fields.size())];
        }
        const QStringList texts = TypedTexts() + KnownTexts();
        // Mostly what the field asks for, where any of the texts is.
        QStringList fitting;
        for (const QString& text : texts) {
            if (Fits(*field, text))
                fitting << text;
        }
        const QStringList& drawn = !fitting.isEmpty() && Chance(0.75) ? fitting : texts;
        const QString text = drawn[Draw(drawn.size())];
        Note(step, QString("type %1 letters into %2").arg(text.size()).arg(NameOf(*field)));
        m_app.TypeInto(*field, text);
    }

    // Whether a player who types what the field asks for could type the text: it is no longer than the field takes,
    // of the characters that its hints ask for, and acceptable to its validator.
    static bool Fits(const QQuickItem& field, const QString& text)
    {
        if (const QVariant longest = field.property("maximumLength");
            longest.isValid() && text.size() > longest.toInt())
            return false;
        const auto hints = field.property("inputMethodHints").value<Qt::InputMethodHints>();
        if (hints & (Qt::ImhDigitsOnly | Qt::ImhDialableCharactersOnly | Qt::ImhFormattedNumbersOnly)
            && !std::ranges::all_of(text, [](QChar letter) { return letter.isDigit(); }))
            return false;
        if (hints & Qt::ImhEmailCharactersOnly && (!text.contains('@') || text.contains(' ')))
            return false;
        if (auto* validator = field.property("validator").value<QValidator*>()) {
            QString typed = text;
            int cursor = static_cast<int>(typed.size());
            if (validator->validate(typed, cursor) != QValidator::Acceptable)
                return false;
        }
        return true;
    }

    // What a player who has an account here, or has just asked for a code, would type into a form: the phone number,
    // user name or e-mail address of one of the stand-in's accounts, or the code in the latest text message or
    // e-mail that it sent.
    QStringList KnownTexts()
    {
        QStringList known;
        for (const standin::Account* account : m_standIn.accounts.All()) {
            for (const QString& text : {account->Phone, account->Username, account->Email}) {
                if (!text.isEmpty())
                    known << text;
            }
        }
        const standin::Outbox& outbox = standin::Outbox::Of(m_standIn);
        for (const QString& to : {outbox.Texts().empty() ? QString() : outbox.Texts().back().to,
                                  outbox.Mails().empty() ? QString() : outbox.Mails().back().to}) {
            if (const QString code = to.isEmpty() ? QString() : outbox.LastCodeTo(to); !code.isEmpty())
                known << code;
        }
        known.removeDuplicates();
        return known;
    }

    // Each page that opened in the step loads by itself, as a browser loads it, after a span drawn from the seed,
    // unless the app dropped it or started anew by then. A page step may load it, or fail it, sooner.
    void LoadNewPages(int step)
    {
        auto& pages = m_app.Browser().pages;
        for (; m_pagesSeen < pages.size(); ++m_pagesSeen) {
            if (!pages[m_pagesSeen].IsOpen())
                continue;
            const Seconds span = DrawSpan(PageLoadsWithin);
            Note(step, QString("a page opened, which loads in %1 s").arg(span.count(), 0, 'f', 2));
            CallAfter(&m_standIn, span, [this, starts = m_starts, index = m_pagesSeen] {
                if (starts == m_starts && index < m_app.Browser().pages.size())
                    LoadPage(index);
            });
        }
    }

    void LoadPage(std::size_t index)
    {
        FakeWebPage& page = m_app.Browser().pages[index];
        if (!page.IsOpen())
            return;
        m_pagesLoaded.insert(index);
        page.LoadGame();
    }

    // The latest page, open and not loaded yet.
    bool IsPageLoading() const { return IsPageOpen() && !m_pagesLoaded.contains(m_app.Browser().pages.size() - 1); }

    // Where a page loads, a player mostly gives it its time rather than tap, type or leave, and the page says little.
    void WaitForPage(int step)
    {
        const Seconds span = DrawSpan(LongestWait);
        Note(step, QString("wait %1 s for the page").arg(span.count(), 0, 'f', 2));
        m_engine.Advance(span);
    }

    bool IsPageOpen() const { return !m_app.Browser().pages.empty() && m_app.Browser().Latest().IsOpen(); }

    // The latest page, open and loaded.
    bool IsPageLoaded() const { return IsPageOpen() && m_pagesLoaded.contains(m_app.Browser().pages.size() - 1); }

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
        const std::size_t latest = m_app.Browser().pages.size() - 1;
        // As games do, a game that has loaded mostly reports its start, and one that has started plays to its end.
        if (m_pagesLoaded.contains(latest) && Chance(0.7)) {
            const bool ends = m_gamesStarted.contains(latest);
            const QString message = ends ? "GameClosed?Reason=1&Score=7" : "GameReallyStarted";
            Note(step, QString("the page's game %1: %2").arg(ends ? "ends" : "starts", message));
            page.Send(message);
            if (ends)
                m_gamesStarted.erase(latest);
            else
                m_gamesStarted.insert(latest);
            m_engine.Settle();
            return;
        }
        const int choice = Draw(static_cast<int>(messages.size()) + 4);
        if (choice < messages.size()) {
            if (messages[choice] == "GameReallyStarted")
                m_gamesStarted.insert(latest);
            Note(step, "the page sends " + messages[choice]);
            page.Send(messages[choice]);
        } else if (choice == messages.size()) {
            Note(step, "the page loads");
            LoadPage(m_app.Browser().pages.size() - 1);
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

    // Each account that the app signs in to runs a private group of its own with one of the company, as a player who
    // has played here a while does, so that its page offers what a group's admin may do.
    void GiveOwnGroup()
    {
        standin::Account* account
            = NetworkManager::ActiveUser ? m_standIn.accounts.Find(NetworkManager::ActiveUser->ID) : nullptr;
        if (!account || m_standIn.groups.AdministeredBy(account->ID) > 0)
            return;
        standin::Groups::Private& group = m_standIn.groups.Create(account->ID, Text("Friday quiz"), 1);
        for (standin::Account* other : m_standIn.accounts.All()) {
            if (other->IsVerified && other->ID != account->ID) {
                m_standIn.groups.Invite(group, other->ID);
                m_standIn.groups.Accept(group, other->ID);
                break;
            }
        }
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
            const auto& real = m_realPushes[&server];
            const QScopedValueRollback pushing(m_pushing, true);
            // Real members: support writes to the player, as the stand-in does, or the last push of a kind that the
            // stand-in sent comes again, out of turn.
            if (Chance(0.5)) {
                if (real.empty() || Chance(0.3)) {
                    const QString text = TypedTexts()[Draw(TypedTexts().size())];
                    const bool replyable = Chance(0.5);
                    Note(step, QString("support writes %1 letters to the player%2")
                                   .arg(text.size())
                                   .arg(replyable ? ", asking for an answer" : ""));
                    if (NetworkManager::ActiveUser && m_standIn.accounts.Find(NetworkManager::ActiveUser->ID)) {
                        const QScopedValueRollback standInsOwn(m_pushing, false);
                        standin::WriteToPlayer(m_standIn, NetworkManager::ActiveUser->ID, text, replyable);
                    }
                    return;
                }
                const auto sent = std::next(real.begin(), Draw(static_cast<int>(real.size())));
                Note(step, QString("%1 pushes %2 again, as it last sent it").arg(name, sent->first));
                server.Push(sent->second);
                return;
            }
            static const QStringList pushes = standin::PushClassNames();
            const QString push = pushes[Draw(pushes.size())];
            const bool randomly = Chance(0.5);
            Note(step, QString("%1 pushes %2 with %3 members").arg(name, push, randomly ? "random" : "zero"));
            const Union<Message> message = standin::MakeMessage(push, randomly ? &m_random : nullptr);
            server.Push(message);
            return;
        }
        case 8: {
            Note(step, "hub pushes ForceLogout");
            const QScopedValueRollback pushing(m_pushing, true);
            m_standIn.hub.Push(nimbo::ForceLogout{});
            return;
        }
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
                    Booked().coins += change.addedValue + change.vipBonus;
            });
            m_wallet->OnPlayerTicketChanged.Subscribe(m_wallet, [this](const ResourceChange& change) {
                if (change.addedValue > 0)
                    Booked().tickets += change.addedValue;
            });
            m_wallet->OnPlayerXpIncreased.Subscribe(m_wallet, [this](const XpIncrement& change) {
                if (change.addedValue > 0)
                    Booked().xp += change.addedValue;
            });
        }
        CheckBookings();
        CheckWalletMoves();
        if (IsInMainScene() && BackManager::instance) {
            const auto& stack = BackManager::instance->Stack();
            for (qsizetype index = 0; index < stack.size(); ++index) {
                if (stack[index] && stack.indexOf(stack[index], index + 1) > index)
                    Fail(QString("%1 is on the back stack twice").arg(stack[index]->metaObject()->className()));
            }
        }

        // The device's account picker, over the app, waits for the player and not for the app.
        if (!IsWaiting() || IsStalledAsWritten() || m_app.Google().IsWaiting()) {
            m_stuckSince.reset();
            return;
        }
        // Countdowns and clocks tick on a screen that is stuck; a bar that fills is progress.
        static const QRegularExpression digits("[0-9\\x{06F0}-\\x{06F9}\\x{0660}-\\x{0669}]");
        QString screen = m_app.Texts().join('|').remove(digits);
        for (const QQuickItem* item : m_app.VisibleItems()) {
            if (const QVariant value = item->property("value"); value.typeId() == QMetaType::Double)
                screen += QString("|%1").arg(value.toDouble(), 0, 'f', 2);
        }
        screen += QString("|%1").arg(static_cast<int>(NetworkManager::CurrentServerState));
        if (!m_stuckSince || screen != m_stuckScreen) {
            m_stuckSince = m_engine.clock.Now();
            m_stuckScreen = screen;
        } else if (m_engine.clock.Now() - *m_stuckSince >= StuckAfter) {
            Fail(QString("The app waited for %1 s with nothing changing on screen (%2): %3")
                     .arg(StuckAfter.count())
                     .arg(Screen(), screen.left(300)));
        }
    }

    // The loading overlay, or the loading scene unless it asks the player something: the maintenance notice, the
    // offer of an update or the privacy terms.
    bool IsWaiting()
    {
        if (!IsInMainScene())
            return !m_app.Shows("ServerErrorMessageBox") && !m_app.Shows("UpdateDialogBox")
                   && !m_app.Shows("privacyPanel");
        return m_app.Shows("UI_LoadingPanel");
    }

    // A step of signing in or of the configuration that failed, because a fault nulled or hollowed its reply, does
    // nothing more, as the session is written: it waits for the connection to drop. Outside the lobby, or before
    // signing in, such a wait is not stuck while the hub has nothing left to answer.
    bool IsStalledAsWritten() const
    {
        if (IsInMainScene() && NetworkManager::IsConnected())
            return false;
        const auto clients = m_standIn.hub.Clients();
        return !clients.empty() && clients.back()->struck
               && std::ranges::all_of(clients, [](const standin::Client* client) { return client->unanswered == 0; });
    }

    static standin::Ledger& Ledger()
    {
        static standin::Ledger ledger;
        return ledger;
    }

    Rewards& Booked() { return m_booked[NetworkManager::ActiveUser ? NetworkManager::ActiveUser->ID : 0]; }

    // Since the run began, across the app's starts, field by field and account by account: every reward whose reply
    // reached the app intact was booked, and nothing was booked that the stand-in did not pay. A reply that a fault
    // nulled or hollowed, or whose connection had gone by the end of its step, may have been booked or not, and so may
    // a dig's prize until its reveal.
    void CheckBookings()
    {
        auto& payments = Ledger().payments;
        for (; m_attributed < payments.size(); ++m_attributed)
            m_delivery.push_back({Delivery::Unsure, nullptr}); // paid outside a reply
        std::map<int, Rewards> surely, perhaps;
        for (std::size_t index = 0; index < payments.size(); ++index) {
            auto& [state, client] = m_delivery[index];
            if (state == Delivery::Sent)
                state = client && client->IsOpen() ? Delivery::Intact : Delivery::Unsure;
            const auto& payment = payments[index];
            const bool sure = state == Delivery::Intact && !IsPrizeUnrevealed(index);
            for (Rewards* sum : {&perhaps[payment.accountId], sure ? &surely[payment.accountId] : nullptr}) {
                if (!sum)
                    continue;
                sum->coins += std::max(payment.reward.Coin, 0) + payment.vipBonusCoins;
                sum->tickets += std::max(payment.reward.Ticket, 0);
                sum->xp += std::max(payment.reward.XP, 0);
            }
        }
        for (const auto& [accountId, booked] : m_booked) {
            const Rewards least = surely[accountId], most = perhaps[accountId];
            if (booked.coins < least.coins || booked.tickets < least.tickets || booked.xp < least.xp
                || booked.coins > most.coins || booked.tickets > most.tickets || booked.xp > most.xp)
                Fail(QString("Account %1 booked %2; the stand-in paid it %3 in replies that reached it, %4 in all")
                         .arg(accountId)
                         .arg(booked.Text(), least.Text(), most.Text()));
        }
    }

    // VIP time and shovels, which the app books without a word: in a step whose every reply reached the app intact
    // and that signed in nowhere anew, the app's wallet moves as the stand-in's does.
    void CheckWalletMoves()
    {
        struct Moves {
            int vipSeconds = 0;
            int shovels = 0;
            bool operator==(const Moves&) const = default;
        };
        const auto* account = NetworkManager::ActiveUser && NetworkManager::IsConnected()
                                  ? m_standIn.accounts.Find(NetworkManager::ActiveUser->ID)
                                  : nullptr;
        if (!account) {
            m_walletBefore.reset();
            return;
        }
        // The mark from before the dig stays, and the moves since are compared once the reveal is due or the map gone.
        if (m_revealDue && IsRevealPending(*m_revealDue))
            return;
        const auto& app = *NetworkManager::ActiveUser->Resource;
        const auto& standIn = *account->Resource;
        const WalletMark now{NetworkManager::ActiveUser->ID, m_signIns,  Ledger().payments.size(),   m_struckReplies,
                             app.VIPAccountDuration,         app.Shovel, standIn.VIPAccountDuration, standIn.Shovel};
        if (m_walletBefore && m_walletBefore->accountId == now.accountId && m_walletBefore->signIns == now.signIns
            && m_walletBefore->struckReplies == now.struckReplies && !HasUnsurePaymentSince(m_walletBefore->payments)) {
            const Moves appMoved{now.appVip - m_walletBefore->appVip, now.appShovels - m_walletBefore->appShovels};
            const Moves standInMoved{now.standInVip - m_walletBefore->standInVip,
                                     now.standInShovels - m_walletBefore->standInShovels};
            if (appMoved != standInMoved)
                Fail(QString("In a step of intact replies the app's VIP time moved by %1 s and its shovels by %2, the "
                             "stand-in's by %3 s and %4")
                         .arg(appMoved.vipSeconds)
                         .arg(appMoved.shovels)
                         .arg(standInMoved.vipSeconds)
                         .arg(standInMoved.shovels));
        }
        m_walletBefore = now;
    }

    // A dig's prize, which the stand-in pays in its reply and the app books as the spot's reveal plays, DigTime
    // after the reply, or at once when the map closes before that: until then the two wallets may differ by it.
    void WatchDigs()
    {
        m_standIn.hub.Replied.Subscribe(&m_engine, [this](standin::Client*, const Union<Message>& request, bool) {
            if (!request.As<nimbo::DiggSpotReq>())
                return;
            m_revealDue = m_engine.clock.Now() + std::chrono::duration_cast<AppTime>(ZurSpotItem::DigTime);
            for (std::size_t index = m_attributed; index < Ledger().payments.size(); ++index)
                m_paidAtReveal[index] = *m_revealDue;
        });
    }

    bool IsRevealPending(AppTime due) const
    {
        if (m_engine.clock.Now() >= due || !IsInMainScene() || !BackManager::instance)
            return false;
        return std::ranges::any_of(BackManager::instance->Stack(), [](const UI_WindowBase* window) {
            return window && window->inherits("Window_ZurEvent");
        });
    }

    bool IsPrizeUnrevealed(std::size_t payment) const
    {
        const auto found = m_paidAtReveal.find(payment);
        return found != m_paidAtReveal.end() && IsRevealPending(found->second);
    }

    bool HasUnsurePaymentSince(std::size_t index) const
    {
        for (; index < m_delivery.size(); ++index) {
            if (m_delivery[index].first == Delivery::Unsure)
                return true;
        }
        return false;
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

        // Back, resigning a game, or the restart that a logout or the maintenance notice asks for leads home.
        for (int tries = 0; tries < 20 && !HasFailed(); ++tries) {
            if (m_app.HasQuit()) {
                Note(last, "the app quit: start it again on the same device");
                Start();
            }
            if (!m_engine.AdvanceUntil([] { return IsInMainScene() && NetworkManager::IsConnected(); }, 60s)) {
                // What a player would answer: the maintenance notice offers only its way out.
                if (!IsInMainScene() && m_app.Shows("ServerErrorMessageBox/button")) {
                    Note(last, "tap the maintenance notice's only button: " + m_app.TextOf("ServerErrorMessageBox"));
                    m_app.Tap("ServerErrorMessageBox/button");
                    continue;
                }
                if (!IsInMainScene() && m_app.Shows("UpdateDialogBox/laterUpdateBtn")) {
                    Note(last, "put the update off");
                    m_app.Tap("UpdateDialogBox/laterUpdateBtn");
                    continue;
                }
                return Fail(QString("After the faults stopped the app did not sign in within a minute (%1): %2")
                                .arg(Screen(), m_app.Texts().join(" | ").left(300)));
            }
            m_engine.Advance(3s);
            Watch();
            if (IsInLobby() && !m_app.Shows("UI_LoadingPanel"))
                break;
            // A game asks whether to resign, which a player leaving it confirms.
            if (Screen() == "Window_InGameResignConfirm" && m_app.Shows("confirmResignBtn")) {
                Note(last, "resign the game");
                m_app.Tap("confirmResignBtn");
                // The game's page reports it left, as a game does once told of the resignation.
                if (IsPageOpen()) {
                    Note(last, "the page sends GameClosed?Reason=2");
                    m_app.Browser().Latest().Send("GameClosed?Reason=2");
                }
                continue;
            }
            // A dialog that back does not close asks for its button, such as the restart after a logout, also when a
            // page has opened under it since, as a sign-up that a logout overtook opens its nickname page.
            if (IsDialogUp() && m_report.steps.last().endsWith("] back") && m_app.Shows("rightButton")) {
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
    std::set<const QMetaObject*> m_windowsShown;

    TestEngine m_engine;
    QuietSockets m_sockets{m_engine}; // before the network thread's pump, which then hands over what they brought
    NetworkPump m_network{m_engine};
    standin::StandIn m_standIn;
    AppDriver m_app{m_engine};

    int m_starts = 0;            // of the app, so that a page of an earlier start is left alone
    std::size_t m_pagesSeen = 0; // of this start's pages
    std::set<std::size_t> m_pagesLoaded;
    std::set<std::size_t> m_gamesStarted; // the pages whose game reported its start, until it ends
    std::set<QString> m_tapped;           // each control that the run tapped, on its screen, with its form's texts
    std::set<int> m_channels;             // the chat channels that the app joined, and their groups and friendships

    // Real pushes, the last of each class, by server, and whether a push is the storm's own.
    std::map<const standin::FramedServer*, std::map<QString, Union<Message>>> m_realPushes;
    bool m_pushing = false;

    // The ledger's payments, in its order: how their replies fared.
    enum class Delivery { Sent, Intact, Unsure };
    std::vector<std::pair<Delivery, QPointer<standin::Client>>> m_delivery;
    std::size_t m_attributed = 0;
    bool m_configurationStruck = false;
    std::map<int, Rewards> m_booked; // by account

    struct WalletMark {
        int accountId = 0;
        int signIns = 0;
        std::size_t payments = 0;
        int struckReplies = 0;
        int appVip = 0, appShovels = 0, standInVip = 0, standInShovels = 0;
    };
    std::optional<WalletMark> m_walletBefore;
    std::optional<AppTime> m_revealDue;            // of the latest dig
    std::map<std::size_t, AppTime> m_paidAtReveal; // the ledger's payments for digs, and when their reveal is due
    int m_signIns = 0;
    int m_struckReplies = 0;

    ResourceManager* m_wallet = nullptr;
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
