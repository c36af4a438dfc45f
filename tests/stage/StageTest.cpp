#include "ui/stage/Stage.h"
#include "appdriver/AppDriver.h"
#include "engine/SceneManager.h"
#include "ui/stage/ViewObject.h"

#include <gtest/gtest-spi.h>
#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

class Probe : public ViewObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled MEMBER enabled CONSTANT)
    Q_PROPERTY(ViewObject* page MEMBER page CONSTANT)

public:
    Probe(const char* name, Layer layer)
        : ViewObject(layer)
    {
        setObjectName(name);
        SetActive(false);
    }

    Q_INVOKABLE void Tapped() { whenTapped(); }
    void LetViewGoWhenHidden() { ReleaseViewWhenHidden(); }
    void LetViewLeaveWhenHidden() { LeaveWindowWhenHidden(); }
    void LetViewLeaveHostWhenHidden() { LeaveHostWhenHidden(); }

    bool enabled = true;
    ViewObject* page = nullptr;
    std::function<void()> whenTapped;
};

namespace {

struct Views : testing::Test {
    Views() { app.Start(); }

    // Above whatever the app itself is showing.
    Probe* Add(const char* name, Layer layer = Layer::Notices, SceneObject* parent = nullptr)
    {
        auto* probe = (parent ? parent : &SceneManager::Instance->Persistent())->Create<Probe>(name, layer);
        probe->whenTapped = [this, name] { tapped << name; };
        return probe;
    }

    TestEngine engine;
    AppDriver app{engine};
    QStringList tapped;
};

TEST_F(Views, ATapReachesOnlyAnEnabledControlThatNothingCovers)
{
    Probe* overlay = Add("overlay", Layer::LoadingOverlay);
    Probe* first = Add("first");
    Probe* second = Add("second");
    EXPECT_EQ(first->View(), nullptr) << "a view loads when it first shows";

    second->SetActive(true);
    first->SetActive(true);
    app.Tap("second");
    second->SetActive(false);
    second->SetActive(true);
    app.Tap("first");
    EXPECT_EQ(tapped, QStringList({"first", "second"})) << "the view shown last is on top";

    overlay->enabled = false;
    overlay->SetActive(true);
    first->BringToFront();
    app.Tap("overlay");
    EXPECT_EQ(tapped.size(), 2);

    Stage::Instance->SetLayersShown(Layer::LoadingOverlay, Layer::LoadingOverlay, false);
    EXPECT_FALSE(app.Shows("overlay"));
    app.Tap("first");
    EXPECT_EQ(tapped.last(), "first");
}

TEST_F(Views, AnEmbeddedPageShowsInItsWindowAndMayDestroyIt)
{
    const QPointer<Probe> window = Add("window");
    Probe* page = Add("page", Layer::Embedded, window);
    window->page = page;
    page->whenTapped = [&] { window->Destroy(); };

    page->SetActive(true);
    EXPECT_FALSE(app.Shows("page"));
    window->SetActive(true);
    app.Tap("Probe/Probe/page");

    EXPECT_FALSE(window);
    EXPECT_FALSE(app.Shows("Probe"));
}

TEST_F(Views, AViewLetGoWhenItHidesGoesAfterTheTapThatHidItAndComesBackAnew)
{
    Probe* popup = Add("popup");
    popup->LetViewGoWhenHidden();
    popup->whenTapped = [&] { popup->SetActive(false); };
    popup->SetActive(true);
    const QPointer<QQuickItem> first = popup->View();
    ASSERT_TRUE(first);

    app.Tap("popup");
    EXPECT_FALSE(app.Shows("popup"));
    EXPECT_EQ(popup->View(), nullptr);
    engine.Settle();
    EXPECT_FALSE(first);

    popup->whenTapped = [this] { tapped << "again"; };
    popup->SetActive(true);
    ASSERT_TRUE(popup->View());
    app.Tap("popup");
    EXPECT_EQ(tapped, QStringList{"again"});
}

// A window's kept view that hides leaves the window, so that the scene graph lets go of what it drew it with, and comes
// back as it was, filling its layer and on top of it.
TEST_F(Views, AKeptViewLeavesTheWindowWhileItHidesAndComesBackAsItWas)
{
    Probe* window = Add("window");
    window->LetViewLeaveWhenHidden();
    Probe* page = Add("page", Layer::Embedded, window);
    page->LetViewLeaveWhenHidden();
    window->page = page;
    page->SetActive(true);
    Probe* other = Add("other");
    window->SetActive(true);
    app.Type("Probe/field", "kept");
    QQuickItem* view = window->View();
    QQuickItem* pageView = page->View();
    ASSERT_TRUE(view && pageView);
    QQuickItem* layer = view->parentItem();

    window->SetActive(false);
    engine.Settle();
    EXPECT_EQ(view->window(), nullptr);
    EXPECT_EQ(pageView->window(), nullptr) << "an embedded view goes with its window";

    other->SetActive(true);
    window->SetActive(true);
    EXPECT_EQ(window->View(), view) << "the same view, not one made anew";
    EXPECT_EQ(view->parentItem(), layer);
    EXPECT_EQ(view->size(), layer->size());
    EXPECT_EQ(pageView->parentItem()->window(), view->window());
    EXPECT_EQ(app.Property("Probe/field", "text"), "kept");
    app.Tap("Probe/Probe/page");
    EXPECT_EQ(tapped, QStringList{"page"}) << "on top of the view shown before it";
}

// An embedded view that hides while its window shows, as a tab does, leaves the window too, and comes back into its
// host as it was.
TEST_F(Views, AnEmbeddedViewThatHidesInAShownWindowLeavesItAndComesBackIntoItsHost)
{
    Probe* window = Add("window");
    Probe* page = Add("page", Layer::Embedded, window);
    page->LetViewLeaveHostWhenHidden();
    window->page = page;
    page->SetActive(true);
    window->SetActive(true);
    QQuickItem* pageView = page->View();
    ASSERT_TRUE(pageView && pageView->parentItem());
    QQuickItem* host = pageView->parentItem();

    page->SetActive(false);
    EXPECT_EQ(pageView->window(), nullptr);

    page->SetActive(true);
    EXPECT_EQ(page->View(), pageView) << "the same view, not one made anew";
    EXPECT_EQ(pageView->parentItem(), host);
    EXPECT_TRUE(pageView->isVisible());
    app.Tap("Probe/Probe/page");
    EXPECT_EQ(tapped, QStringList{"page"});
}

// What a closed window left to the script heap is collected shortly after on the app's clock, not in whatever opens
// next; a toast's going does not collect, as toasts come and go all the time.
TEST_F(Views, AClosedWindowsScriptGarbageIsCollectedSoonAfterButNotAToasts)
{
    auto* garbage = new QObject;
    QJSEngine::setObjectOwnership(garbage, QJSEngine::JavaScriptOwnership);
    Stage::Instance->Engine().newQObject(garbage);
    const QPointer<QObject> watched = garbage;
    const auto collected = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return watched.isNull();
    };
    Probe* toast = Add("toast", Layer::Notices);
    Probe* window = Add("window", Layer::Popups);

    toast->SetActive(true);
    toast->SetActive(false);
    engine.Advance(1s);
    EXPECT_FALSE(collected());

    window->SetActive(true);
    window->SetActive(false);
    EXPECT_FALSE(collected()) << "not at once, in the middle of the closing";
    engine.Advance(0.2s);
    EXPECT_TRUE(collected());
}

// The engine collects by itself once the text that script values hold passes a limit, and raises the limit when that
// text is mostly kept. A window's closing collection raises it as the engine would, so that the text of the views that
// open next, which stays, does not set off a collection in the middle of their opening.
TEST_F(Views, AClosedWindowsCollectionLeavesTheKeptTextRoomSoThatTheNextOpeningCollectsNothing)
{
    QQmlEngine& script = Stage::Instance->Engine();
    QV4::MemoryManager& memory = *script.handle()->memoryManager;
    script.collectGarbage();
    // The text held is just over three quarters of the limit, as it is after a tour of many windows.
    memory.unmanagedHeapSizeGCLimit = memory.unmanagedHeapSize * 5 / 4;
    Probe* window = Add("window", Layer::Popups);
    window->SetActive(true);
    window->SetActive(false);
    engine.Advance(0.2s);

    auto* garbage = new QObject;
    QJSEngine::setObjectOwnership(garbage, QJSEngine::JavaScriptOwnership);
    script.newQObject(garbage);
    const QPointer<QObject> watched = garbage;
    // Half as much text again, kept: past the limit as it was, within it as raised.
    const qsizetype pieces = qsizetype(memory.unmanagedHeapSize / 2 / (2 * 1024)) + 1;
    const QJSValue kept = script.evaluate(
        QString("(function () { const kept = []; for (let i = 0; i < %1; ++i) kept.push('x'.repeat(1024) + i); "
                "return kept; })()")
            .arg(pieces));
    ASSERT_FALSE(kept.isError()) << kept.toString().toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched.isNull()) << "no collection while the text was made";
}

TEST_F(Views, TypingFillsAFieldAndEscapeIsBackEvenThere)
{
    int backs = 0;
    QObject::connect(Stage::Instance, &Stage::backPressed, [&] { ++backs; });
    Add("form")->SetActive(true);

    app.Type("field", "old");
    app.Type("field", "سلام a@b");
    app.PressBack();

    EXPECT_EQ(app.TextOf("field"), "سلام a@b");
    EXPECT_EQ(backs, 1);
}

TEST_F(Views, TheCanvasKeepsItsWidthAndAPhonesShape)
{
    const std::tuple<QSize, qreal, qreal> cases[]
        = {{{540, 1080}, 2160, 0.5}, {{1200, 480}, 1920, 0.25}, {{270, 1000}, 2400, 0.25}};
    for (const auto& [window, height, scale] : cases) {
        Stage::Instance->Window().resize(window);
        engine.Settle();
        EXPECT_EQ(Stage::Instance->Canvas().size(), QSizeF(1080, height));
        EXPECT_DOUBLE_EQ(Stage::Instance->Canvas().scale(), scale);
    }
}

TEST_F(Views, AViewsAnimationsFollowTheTestClock)
{
    QQmlComponent component(&Stage::Instance->Engine());
    component.setData("import QtQuick\nItem { NumberAnimation on x { to: 100; duration: 100000 } }", {});
    const std::unique_ptr<QObject> item(component.create());

    engine.Advance(50s);

    EXPECT_NEAR(item->property("x").toReal(), 50, 0.1);
}

TEST_F(Views, AWarningFromAViewFailsTheTest)
{
    QQmlComponent component(&Stage::Instance->Engine());
    component.setData("import QtQuick\nItem { x: nowhere.x }", {});
    EXPECT_NONFATAL_FAILURE(delete component.create(), "nowhere is not defined");
}

} // namespace

#include "StageTest.moc"
