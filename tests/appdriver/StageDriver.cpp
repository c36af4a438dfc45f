/*
 * Drives the stage's window as a player's finger and keyboard would, and reads what it shows.
 * FindAll resolves a path over the visible items, Reach scrolls the item into view and gives its
 * point in the window, and QTest's events go there. The engine settles before a path is looked up
 * and after input, so the next call sees the outcome. All of it works on Stage::Instance, so a
 * stage must exist and Attach must have run for it. While the driver lives, Qt's warnings fail the
 * test.
 */
#include "appdriver/StageDriver.h"

#include "ui/stage/Stage.h"

#include <QRegularExpression>
#include <QTest>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <gtest/gtest.h>

namespace {

constexpr QSize WindowSize(540, 1110);

// The browser's graphics thread says this on a machine without a graphics card. It is mostly said while the browser
// starts, when the app hears nothing, but under load it can come later.
bool IsAboutTheMachine(const QString& message)
{
    // As a line of its own, with or without its line break.
    return message.trimmed() == "No suitable graphics backend found";
}

void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // The failure is recorded without stopping the test, so one run can report several warnings.
    if (type != QtDebugMsg && type != QtInfoMsg && !IsAboutTheMachine(message))
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

// Frames are drawn for pictures only. Drawing every one would take most of a test's time.
class DrawOnDemand final : public QObject {
public:
    using QObject::QObject;

    // Returning true keeps the update request from the window, so no frame follows from it.
    // Picture still works, because grabWindow draws for itself.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

QQuickWindow& Window()
{
    return Stage::Instance->Window();
}

// What can be seen under an item, from the bottom to the top.
void CollectVisible(QQuickItem& parent, QList<QQuickItem*>& items)
{
    // Paint order puts later items on top. Find relies on this when it takes the last match, and
    // IsReachable when it walks backwards. Skipping a hidden child drops all that lies under it.
    for (QQuickItem* child : QQuickItemPrivate::get(&parent)->paintOrderChildItems()) {
        // A list keeps the rows that it is not using, culled.
        if (child->isVisible() && child->opacity() > 0 && !QQuickItemPrivate::get(child)->culled) {
            items << child;
            CollectVisible(*child, items);
        }
    }
}

QList<QQuickItem*> VisibleUnder(QQuickItem& parent)
{
    QList<QQuickItem*> items;
    CollectVisible(parent, items);
    return items;
}

QPointF CentreOf(const QQuickItem& item, const QQuickItem* in = nullptr)
{
    // With a null `in`, the point comes out in scene coordinates, which are the window's own.
    return item.mapToItem(in, {item.width() / 2, item.height() / 2});
}

void SortForReading(QList<QQuickItem*>& items)
{
    // Rows go from top to bottom, and a mirrored layout reads from the right: centres at x 100 and
    // 400 in one row sort as -100 and -400, so the one at 400 comes first. Rounding to whole
    // points keeps tiny offsets from splitting a row.
    const bool mirrored = QQuickItemPrivate::get(&Stage::Instance->Canvas())->effectiveLayoutMirror;
    std::ranges::stable_sort(items, {}, [mirrored](const QQuickItem* item) {
        const QPoint centre = CentreOf(*item).toPoint();
        return std::pair(centre.y(), mirrored ? -centre.x() : centre.x());
    });
}

void ScrollTo(const QQuickItem& item)
{
    // The walk goes outwards through nested views and measures the centre anew for each, since an
    // inner view may just have moved it. A centre already in view moves nothing. At 900 in a view
    // 600 high, the offset grows by 900 - 300 = 600, which puts the item in the middle.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QPointF centre = CentreOf(item, view);
        const auto bringIn = [view](const char* offset, qreal position, qreal extent) {
            if (position < 0 || position > extent)
                view->setProperty(offset, view->property(offset).toReal() + position - extent / 2);
        };
        bringIn("contentX", centre.x(), view->width());
        bringIn("contentY", centre.y(), view->height());
    }
}

} // namespace

StageDriver::StageDriver(TestEngine& engine)
    : m_engine(engine)
    , m_formerHandler(qInstallMessageHandler(FailOnWarning))
{
    // A driver that makes its stage later, as KitDriver does, calls Attach itself.
    if (Stage::Instance)
        Attach();
}

StageDriver::~StageDriver()
{
    qInstallMessageHandler(m_formerHandler);
}

void StageDriver::Attach()
{
    // The filter is the window's child and goes with it, so each new window needs its own.
    Window().installEventFilter(new DrawOnDemand(&Window()));
    Window().resize(WindowSize);
    Window().show();
    Window().requestActivate();
    m_engine.Settle();
}

QQuickItem* StageDriver::Find(const QString& path)
{
    const auto items = FindAll(path);
    return items.isEmpty() ? nullptr : items.last();
}

QStringList StageDriver::Texts(const QString& path)
{
    LayOut();
    QQuickItem& root = path.isEmpty() ? Stage::Instance->Canvas() : Require(path);

    QStringList texts;
    // VisibleUnder leaves out the root, which is added so that a path to a text item gives that
    // item's text.
    for (const QQuickItem* item : QList{&root} + VisibleUnder(root)) {
        if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput") && !item->inherits("QQuickTextEdit"))
            continue;
        // Glyphs and the copies that make an outline are decorative, and direction marks draw nothing.
        static const QRegularExpression marks("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]");
        if (!item->property("decorative").toBool())
            texts << item->property("text").toString().remove(marks);
    }
    texts.removeAll("");
    return texts;
}

void StageDriver::Tap(const QString& path)
{
    TapWindow(Reach(path));
}

void StageDriver::TapAt(QPointF onCanvas)
{
    LayOut();
    TapWindow(Stage::Instance->Canvas().mapToScene(onCanvas).toPoint());
}

void StageDriver::Hold(const QString& path, Seconds span)
{
    HoldWindow(Reach(path), span);
}

void StageDriver::Drag(const QString& path, QPointF by, Seconds span)
{
    constexpr int Steps = 10;

    const QPoint from = Reach(path);
    // `by` is in canvas units: 100 at a scale of 0.5 is 50 in the window.
    const QPoint distance = (by * Stage::Instance->Canvas().scale()).toPoint();
    QTest::mousePress(&Window(), Qt::LeftButton, {}, from);
    // A span of 300 ms gives a move every 30 ms, the tenth at the full distance.
    for (int step = 1; step <= Steps; ++step) {
        m_engine.Advance(span / Steps);
        QTest::mouseMove(&Window(), from + distance * step / Steps, static_cast<int>(span / Steps / 1ms));
    }
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, from + distance);
    m_engine.Settle();
}

void StageDriver::Type(const QString& path, const QString& text)
{
    Tap(path);
    TypeText(text);
}

void StageDriver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    m_engine.Settle();
    QTest::keyClick(&Window(), key, modifiers);
    m_engine.Settle();
}

QImage StageDriver::Picture()
{
    LayOut();
    return Window().grabWindow();
}

int StageDriver::CountMade(const QQuickItem& under, const QString& pattern)
{
    const QRegularExpression names(QRegularExpression::anchoredPattern(pattern));
    int made = 0;
    // Hidden items and `under` itself count too, as this walks all children and not just the
    // visible ones. The pattern must match the whole name.
    for (QList<const QQuickItem*> items{&under}; !items.isEmpty();) {
        const QQuickItem* item = items.takeLast();
        made += names.match(item->objectName()).hasMatch();
        for (const QQuickItem* child : item->childItems())
            items.append(child);
    }
    return made;
}

QList<QQuickItem*> StageDriver::VisibleItems()
{
    LayOut();
    return VisibleUnder(Stage::Instance->Canvas());
}

bool StageDriver::IsReachable(const QQuickItem& item)
{
    const QPointF centre = CentreOf(item, nullptr);
    if (!QRectF(QPointF(), Window().size()).contains(centre))
        return false;
    // A centre that a clipping ancestor cuts off can't be pressed, even if it lies within the
    // window.
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (above->clip() && !above->contains(above->mapFromScene(centre)))
            return false;
    }
    // The topmost item at that point that takes presses is the one that gets the finger.
    const QList<QQuickItem*> items = VisibleUnder(Stage::Instance->Canvas());
    for (auto top = items.rbegin(); top != items.rend(); ++top) {
        const QQuickItem* candidate = *top;
        if (!(candidate->acceptedMouseButtons() & Qt::LeftButton) && !candidate->inherits("QQuickMouseArea"))
            continue;
        if (!candidate->isEnabled() || !candidate->contains(candidate->mapFromScene(centre)))
            continue;
        // A press area inside the item counts as the item; one that lies over it from elsewhere
        // makes it unreachable.
        return candidate == &item || item.isAncestorOf(candidate);
    }
    return false;
}

void StageDriver::TapItem(const QQuickItem& item)
{
    TapWindow(CentreOf(item, nullptr).toPoint());
}

void StageDriver::HoldItem(const QQuickItem& item, Seconds span)
{
    HoldWindow(CentreOf(item, nullptr).toPoint(), span);
}

void StageDriver::TypeInto(const QQuickItem& item, const QString& text)
{
    TapItem(item);
    TypeText(text);
}

QList<QQuickItem*> StageDriver::FindAll(const QString& path)
{
    LayOut();
    QList<QQuickItem*> found{&Stage::Instance->Canvas()};
    // Each step searches at any depth below the last step's matches. Where those nest, an item
    // turns up more than once, hence the check for duplicates.
    for (const QString& step : path.split('/')) {
        QList<QQuickItem*> inside;
        for (QQuickItem* parent : found) {
            for (QQuickItem* item : VisibleUnder(*parent)) {
                if (item->objectName() == step.section('[', 0, 0) && !inside.contains(item))
                    inside << item;
            }
        }
        // The index counts from 0 in reading order: "cardButton[1]" is the second card. An index
        // past the end leaves an empty list, so nothing is found.
        if (step.endsWith(']')) {
            SortForReading(inside);
            inside = inside.mid(step.section('[', 1).chopped(1).toInt(), 1);
        }
        found = inside;
    }
    return found;
}

QQuickItem& StageDriver::Require(const QString& path)
{
    QQuickItem* item = Find(path);
    // Texts without a path reads the canvas and doesn't come back here, so building the message
    // can't recurse.
    if (!item)
        throw std::runtime_error(
            QString("%1 is not showing. The stage says: %2").arg(path, Texts().join(" | ")).toStdString());
    return *item;
}

QPoint StageDriver::Reach(const QString& path)
{
    const QQuickItem& item = Require(path);
    // Scrolling comes before the centre is read, or the point would be where the item used to lie.
    ScrollTo(item);
    return CentreOf(item).toPoint();
}

void StageDriver::TapWindow(QPoint point)
{
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, point);
    m_engine.Settle();
}

void StageDriver::HoldWindow(QPoint point, Seconds span)
{
    QTest::mousePress(&Window(), Qt::LeftButton, {}, point);
    m_engine.Advance(span);
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, point);
    m_engine.Settle();
}

void StageDriver::TypeText(const QString& text)
{
    // What the field held is selected and deleted first, so the new text replaces it.
    QTest::keySequence(&Window(), QKeySequence::SelectAll);
    QTest::keyClick(&Window(), Qt::Key_Delete);
    // Going by whole code points keeps a surrogate pair in one key event. A line break is sent as
    // Return.
    for (const char32_t letter : text.toUcs4()) {
        const Qt::Key key = letter == '\n' ? Qt::Key_Return : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &Window(), key, QString::fromUcs4(&letter, 1), {});
    }
    m_engine.Settle();
}

void StageDriver::LayOut()
{
    m_engine.Settle();
    // Rows that a layout has just made may ask for their pictures, and text that it has wrapped asks for another pass.
    for (int pass = 0; pass < 2; ++pass) {
        // Polishing normally comes with a frame, and DrawOnDemand holds those back, so it is done
        // by hand.
        QQuickWindowPrivate::get(&Window())->polishItems();
        m_engine.Settle();
    }
}
