/*
 * Puts small pieces of QML on a test stage and checks how the controls in them take taps, make
 * their parts, lay out and draw. A test hands its QML to kit.Show, keeps the root item that comes
 * back, changes properties on it by name, and reads the outcome from items found by objectName or
 * from the pixels of kit.Picture. Where a change needs time or a frame to take effect,
 * engine.Advance or kit.Picture comes between the change and the check. Stage, Appearance and
 * LocalizationManager are reached through static members, so a change made there reaches beyond
 * the QML on show.
 */
#include "appdriver/KitDriver.h"
#include "ui/stage/Stage.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"
#include "ui/theme/Appearance.h"

#include <QColor>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <set>

#include <cmath>

namespace {

// The order of the members matters: the engine is constructed first because the driver is handed a
// reference to it, and it is destroyed last. googletest builds a new fixture for each test, so
// items found in one test must not be kept for another.
struct Kit : testing::Test {
    TestEngine engine;
    KitDriver kit{engine};
};

// Relative luminance, from 0 for black to 1 for white; alpha plays no part. The channels must be
// made linear before they are weighted, since sRGB values do not grow in step with light: a
// channel of 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4, about 0.214.
double Luminance(const QColor& color)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The two colours may come in either order, because the larger of the ratio and its inverse is
// returned, so the result is at least 1. Black text on white gives 0.05 / 1.05, about 0.048, and
// is returned as 21. The 0.05 also keeps a black ground from dividing by zero.
double Contrast(const QVariant& text, const QVariant& ground)
{
    const double ratio = (Luminance(text.value<QColor>()) + 0.05) / (Luminance(ground.value<QColor>()) + 0.05);
    return std::max(ratio, 1 / ratio);
}

// Whether an item among those that an item holds, shown or not, bears the name.
bool Holds(const QQuickItem& item, const QString& name)
{
    return StageDriver::CountMade(item, name) > 0;
}

TEST_F(Kit, PagesAndPopupsKeepTapsFromWhatLiesBeneath)
{
    // Each handler adds a word of its own to taps, so the string tells who took a tap and in which
    // order. A tap that leaks through to something lower shows up as a word too many.
    const QQuickItem& root = kit.Show(R"(Item {
        id: root
        property string taps

        TapArea { anchors.fill: parent; onClicked: root.taps += "beneath " }
        Page { objectName: "page"; title: "Page"; onBackClicked: { root.taps += "back "; } }
        PopupCard {
            title: "Popup"
            onDimClicked: root.taps += "dim "
            onCloseClicked: { root.taps += "close "; visible = false }

            Label { objectName: "words"; text: "Words" }
            PrimaryButton { objectName: "off"; enabled: false; onClicked: root.taps += "off " }
            ListRow {
                onClicked: root.taps += "row "
                SuccessButton { objectName: "inRow"; compact: true; onClicked: root.taps += "inRow " }
            }
        }
    })");

    // The order of the names is part of the test. The label and the disabled button swallow their
    // taps, inRow answers without its row, and the first backBtn lies under the popup, so it
    // yields "dim". closeBtn then hides the popup, the page swallows a tap at its middle instead
    // of passing it to the area beneath, and the second backBtn at last yields "back".
    for (const char* name : {"words", "off", "inRow", "backBtn", "closeBtn", "page", "backBtn"})
        kit.Tap(name);

    EXPECT_EQ(root.property("taps").toString().toStdString(), "inRow dim close back ");
}

// A page without a title has no top bar at all, and its column starts where the bar would; a title makes the bar,
// with its back button and the page's actions, and moves the column under it.
TEST_F(Kit, APageMakesItsTopBarOnlyWhileItHasATitle)
{
    QQuickItem& page = kit.Show(R"(Page {
        property int backs
        onBackClicked: backs += 1
        actions: [ IconButton { objectName: "action"; glyph: "share"; textKey: "Back" } ]
        Label { objectName: "first"; text: "First" }
    })");
    // Scene coordinates, so that the readings stay comparable even if an item between the label
    // and the window is what moves.
    const auto top = [this] { return kit.Find("first")->mapToItem(nullptr, {}).y(); };
    const qreal untitledTop = top();
    EXPECT_FALSE(Holds(page, "backBtn"));
    EXPECT_FALSE(Holds(page, "titleText"));
    // The action is declared by the page's user and exists with or without a bar, so it is asked
    // whether it shows, where the bar's own parts are asked whether they were made.
    EXPECT_FALSE(kit.Shows("action"));

    page.setProperty("title", "Title");
    // The picture itself is not used. Drawing it lets the layouts polish, so that the positions
    // read next are those with the bar in place.
    kit.Picture();
    ASSERT_TRUE(kit.Shows("backBtn"));
    EXPECT_EQ(kit.TextOf("titleText"), "Title");
    EXPECT_TRUE(kit.Shows("action"));
    EXPECT_GT(top(), untitledTop);
    kit.Tap("backBtn");
    EXPECT_EQ(page.property("backs").toInt(), 1);

    page.setProperty("title", "");
    kit.Picture();
    EXPECT_FALSE(Holds(page, "backBtn"));
    // Taking the title away must bring the column back to exactly where it began, with no gap left
    // by the bar.
    EXPECT_DOUBLE_EQ(top(), untitledTop);
}

TEST_F(Kit, ATabMakesItsRedDotOnlyWhileItHasOne)
{
    // One tab starts with a dot and the other without, and the flags are then swapped, so both the
    // making and the removal of a dot are seen. Both dots share one objectName, which is why they
    // are asked for by a path that begins with their tab.
    QQuickItem& tabs = kit.Show(R"(Tabs {
        width: 600
        Tab { objectName: "plain"; text: "Plain" }
        Tab { objectName: "marked"; text: "Marked"; redDot: true }
    })");
    QQuickItem& plain = *kit.Find("plain");
    QQuickItem& marked = *kit.Find("marked");
    EXPECT_TRUE(kit.Shows("marked/tabRedDot"));
    EXPECT_FALSE(Holds(plain, "tabRedDot"));

    plain.setProperty("redDot", true);
    marked.setProperty("redDot", false);
    EXPECT_TRUE(kit.Shows("plain/tabRedDot"));
    EXPECT_FALSE(Holds(marked, "tabRedDot"));
    // The dot now in the first tab is found from the Tabs above it, which shows that the count
    // reaches into nested items.
    EXPECT_TRUE(Holds(tabs, "tabRedDot"));
}

// What a driver that looks for controls on its own may tap: only what a finger at the control's centre would reach.
TEST_F(Kit, AFingerReachesOnlyAControlThatIsOnScreenUncoveredAndUnclipped)
{
    // Reach is judged at the control's centre. That of "covered" is at (140, 40), inside "cover",
    // which spans 90 to 190 across and is declared later, so lies on top. "outside" has its centre
    // at x = -460, and "clipped" starts at 60 in a parent that clips at 50. A label in the middle
    // of "withLabel" must not count as a cover, while a TapBlocker must, though it shows nothing
    // of its own here.
    kit.Show(R"(Item {
        anchors.fill: parent

        TapArea { objectName: "free"; width: 80; height: 80 }
        TapArea { objectName: "covered"; x: 100; width: 80; height: 80 }
        TapArea { objectName: "cover"; x: 90; width: 100; height: 100 }
        TapArea { objectName: "outside"; x: -500; width: 80; height: 80 }
        Item {
            y: 200; width: 50; height: 50; clip: true
            TapArea { objectName: "clipped"; x: 60; width: 40; height: 40 }
        }
        TapArea {
            objectName: "withLabel"; y: 300; width: 200; height: 100
            Label { anchors.centerIn: parent; text: "Label" }
        }
        TapArea { objectName: "blocked"; x: 300; width: 80; height: 80 }
        Item { x: 300; width: 80; height: 80; TapBlocker {} }
    })");

    const std::map<QString, bool> expected{{"free", true},     {"covered", false}, {"cover", true},
                                           {"outside", false}, {"clipped", false}, {"withLabel", true},
                                           {"blocked", false}};
    for (const auto& [name, reachable] : expected)
        EXPECT_EQ(kit.IsReachable(*kit.Find(name)), reachable) << name.toStdString();
}

// A tap clicks; a drag that leaves the button, or that a list takes over, does not; a checkable one turns over on a
// click; and the content and the ground lie inside the padding and the insets.
TEST_F(Kit, ATapClicksWhereADragOffOrAFlickDoesNot)
{
    // The item of 1000 at the end makes the column longer than the 400 of the list, so that there
    // is something to scroll when the button is dragged upwards.
    const QQuickItem& root = kit.Show(R"(Item {
        id: root
        property string clicks

        ScrollColumn {
            objectName: "list"
            width: 600
            height: 400

            TapArea {
                objectName: "button"
                padding: 10
                topPadding: 20
                bottomInset: 6
                onClicked: root.clicks += "button "
                background: Item { objectName: "ground" }
                contentItem: Item { objectName: "content"; implicitWidth: 300; implicitHeight: 200 }
            }
            TapArea {
                objectName: "toggle"
                checkable: true
                onClicked: root.clicks += (checked ? "on " : "off ")
            }
            Item { implicitHeight: 1000 }
        }
    })");
    const auto clicks = [&] { return root.property("clicks").toString().toStdString(); };

    // Padding adds to the content: 300 + 10 + 10 across and 200 + 20 + 10 down, as topPadding
    // replaces padding on its own side only. An inset takes from the ground and not from the
    // control, so the ground is 230 - 6 = 224 high.
    EXPECT_EQ(kit.Property("button", "implicitWidth").toDouble(), 320);
    EXPECT_EQ(kit.Property("button", "implicitHeight").toDouble(), 230);
    EXPECT_EQ(kit.Property("content", "y").toDouble(), 20);
    EXPECT_EQ(kit.Property("content", "height").toDouble(), 200);
    EXPECT_EQ(kit.Property("ground", "height").toDouble(), 224);

    kit.Tap("button");
    // The handler reads checked, so the words "on" and then "off" also prove that the state has
    // turned over before the click is announced.
    kit.Tap("toggle");
    kit.Tap("toggle");
    EXPECT_EQ(clicks(), "button on off ");

    // The first drag goes sideways off the button; the second goes up and is taken over by the
    // list, which contentY confirms. The record must stay as the taps left it, and the button must
    // not remain pressed after losing its finger to the list.
    kit.Drag("button", {400, 0});
    kit.Drag("button", {0, -300});
    EXPECT_GT(kit.Property("list", "contentY").toDouble(), 0);
    EXPECT_EQ(clicks(), "button on off ");
    EXPECT_FALSE(kit.Property("button", "down").toBool());
}

TEST_F(Kit, ATallPopupStaysOnTheScreenAndScrolls)
{
    // The button lies below 4000 units of filler, so the tap can reach it only if the popup's
    // content scrolls.
    const QQuickItem& popup = kit.Show(R"(PopupCard {
        Item { implicitHeight: 4000 }
        PrimaryButton { objectName: "last"; onClicked: title = "reached" }
    })");

    kit.Tap("last");

    EXPECT_EQ(popup.property("title"), "reached");
    // A card that grew to its content's full height would carry its top edge, and the close button
    // with it, above the screen.
    EXPECT_GE(kit.Find("closeBtn")->mapToScene({}).y(), 0);
}

TEST_F(Kit, AWrappedLabelInNestedLayoutsGetsJustTheHeightOfItsLines)
{
    // The label's height depends on the width that two nested layouts leave beside the picture, so
    // it is known only after the widths are settled. The placeholder takes the number of words;
    // the finished row then goes into the placeholder of each view below.
    const QString row = R"(RowLayout {
        Art { size: 320 }
        ColumnLayout {
            objectName: "box"
            Label { objectName: "label"; text: "word ".repeat(%1) }
            RowLayout { Item { implicitWidth: 400; implicitHeight: 66 } }
        }
    })";
    for (const QString view : {"Page { %1 PrimaryButton { text: 'Go' } Spacer {} }", "PopupCard { %1 }",
                               "Page { Card { %1 } Spacer {} }", "Page { ScrollColumn { Card { %1 } } }"}) {
        for (const int words : {4, 5, 40}) {
            SCOPED_TRACE(qPrintable(view + QString::number(words)));
            kit.Show(view.arg(row.arg(words)).toUtf8());
            // contentHeight is what the wrapped lines really take. A label still holding the
            // height of an earlier width would differ from it by whole lines, well over the
            // tolerance of 1 that is left for rounding.
            const qreal needed = kit.Property("label", "contentHeight").toReal();
            EXPECT_NEAR(kit.Find("label")->height(), needed, 1);
            // The column holds the label, the default layout spacing of 5 and an inner row 66
            // high: a label of 80 must give a box of 151.
            EXPECT_NEAR(kit.Find("box")->height(), needed + 5 + 66, 1);
        }
    }
}

TEST_F(Kit, LabelsThatAreDroppedJustAfterWrappingRaiseNoWarning)
{
    // The same wrapping label is made in three ways: by a Repeater, by a Loader and as a list's
    // delegate. The list is told to lay out as soon as its model changes, so that its labels are
    // made at once and not at the next frame.
    QQuickItem& page = kit.Show(R"(Page {
        id: page
        property int rows
        component Words: Label { objectName: "words"; width: 300; text: "word ".repeat(20) }

        Repeater { model: page.rows; Card { Words {} } }
        Loader { active: page.rows > 0; sourceComponent: Words {} }
        ItemList { model: page.rows; delegate: Words {} onModelChanged: forceLayout() }
    })");

    // No frame or time passes between the two changes, so the labels are destroyed while the work
    // that their wrapping asked for may still be waiting.
    page.setProperty("rows", 3);
    page.setProperty("rows", 0);

    EXPECT_FALSE(kit.Shows("words"));
}

TEST_F(Kit, AListShowsItsSpinnerItsEmptyLookOrItsRows)
{
    QQuickItem& list = kit.Show(R"(ItemList { delegate: ListRow { objectName: "row" } })");
    // Each case is loading, the number of rows, and the one look expected. Rows win over loading:
    // with two rows the list goes on showing them while it loads, and the spinner is only for a
    // list that has nothing yet.
    const std::tuple<bool, int, QString> cases[]
        = {{true, 0, "listSpinner"}, {false, 0, "emptyState"}, {true, 2, "row"}, {false, 2, "row"}};
    for (const auto& [loading, rows, shown] : cases) {
        list.setProperty("loading", loading);
        list.setProperty("model", rows);
        // All three looks are asked for in each case, so that two of them showing together fails
        // as well.
        for (const QString look : {"listSpinner", "emptyState", "row"})
            EXPECT_EQ(kit.Shows(look), look == shown) << qPrintable(look) << " with " << rows << " rows";
    }
}

// A board's avatars and rows seldom have these parts, and make them only when they have them.
TEST_F(Kit, AnAvatarsCrownAndLevelAndARowsGlyphAndChevronShowOnlyWhenItHasThem)
{
    // The aliases bring the inner items' properties up to the root, where setProperty can reach
    // them without looking the items up.
    QQuickItem& root = kit.Show(R"(Column {
        property alias vip: avatar.vip
        property alias level: avatar.level
        property alias glyph: row.glyph
        property alias chevron: row.chevron

        Avatar { id: avatar }
        ListRow { id: row; text: "Row"; width: 600 }
    })");
    // The first case has none of the parts, the last has them all, and those between mix them, so
    // a part tied to the wrong property shows itself. A level of 0 stands for no level.
    const std::tuple<bool, int, QString, bool> cases[]
        = {{false, 0, "", false}, {true, 0, "star", false}, {false, 12, "", true}, {true, 12, "star", true}};
    for (const auto& [vip, level, glyph, chevron] : cases) {
        root.setProperty("vip", vip);
        root.setProperty("level", level);
        root.setProperty("glyph", glyph);
        root.setProperty("chevron", chevron);
        EXPECT_EQ(kit.Shows("avatarCrown"), vip) << "vip " << vip;
        EXPECT_EQ(kit.Shows("avatarLevel"), level > 0) << "level " << level;
        if (level > 0) {
            // The level is written in the digits of the current language, so the expected text
            // comes from Texts::Number and is not a plain "12".
            EXPECT_EQ(kit.TextOf("avatarLevel"), Texts::Number(level));
        }
        EXPECT_EQ(kit.Shows("rowGlyph"), !glyph.isEmpty()) << qPrintable(glyph);
        EXPECT_EQ(kit.Shows("rowChevron"), chevron) << "chevron " << chevron;
    }
}

// A button makes only the glyph or the art that it has, and a row its subtitle only when it has one: hidden, each was
// made and laid out all the same.
TEST_F(Kit, AButtonsGlyphAndArtAndARowsSubtitleAreMadeOnlyWhenItHasThem)
{
    QQuickItem& root = kit.Show(R"(Column {
        property alias glyph: button.glyph
        property alias art: button.art
        property alias subtitle: row.subtitle

        PrimaryButton { id: button; text: "Go" }
        ListRow { id: row; text: "Row"; width: 600 }
    })");
    // Counts items that were made even when they are hidden. Shows alone could not tell a part
    // that was never made from one made and then hidden.
    const auto made = [&root](const QString& name) { return StageDriver::CountMade(root, name); };
    // The last case repeats the empty first one, now that the parts have existed: they must be
    // gone again and not merely out of sight. A count of exactly 1 also catches a part made twice.
    const std::tuple<QString, QString, QString> cases[]
        = {{"", "", ""}, {"star", "", "Sub"}, {"", "coin", ""}, {"star", "coin", "Sub"}, {"", "", ""}};
    for (const auto& [glyph, art, subtitle] : cases) {
        SCOPED_TRACE(qPrintable(glyph + '|' + art + '|' + subtitle));
        root.setProperty("glyph", glyph);
        root.setProperty("art", art);
        root.setProperty("subtitle", subtitle);
        EXPECT_EQ(made("buttonGlyph"), glyph.isEmpty() ? 0 : 1);
        EXPECT_EQ(made("buttonArt"), art.isEmpty() ? 0 : 1);
        EXPECT_EQ(made("rowSubtitle"), subtitle.isEmpty() ? 0 : 1);
        EXPECT_EQ(kit.Shows("buttonGlyph"), !glyph.isEmpty());
        EXPECT_EQ(kit.Shows("buttonArt"), !art.isEmpty());
        if (!subtitle.isEmpty()) {
            EXPECT_EQ(kit.TextOf("rowSubtitle"), subtitle);
        }
    }
}

TEST_F(Kit, APartOnDemandIsMadeWhenWantedAndAKeptOneOnlyOnce)
{
    // The part adds one to made each time it is completed, so the number tells a part made anew
    // from one that was kept and shown again.
    QQuickItem& root = kit.Show(R"(Item {
        property bool wanted: false
        property bool kept: false
        property int made: 0

        OnDemand {
            wanted: parent.wanted
            kept: parent.kept
            Label { objectName: "part"; text: "Part"; Component.onCompleted: ++parent.made }
        }
    })");
    for (const bool kept : {false, true}) {
        // The count starts over for each round. The part was left unwanted at the end of the round
        // before, so it must not show at the start, whatever kept says.
        root.setProperty("made", 0);
        root.setProperty("kept", kept);
        EXPECT_FALSE(kit.Shows("part"));
        for (const bool wanted : {true, false, true, false, true}) {
            root.setProperty("wanted", wanted);
            EXPECT_EQ(kit.Shows("part"), wanted) << "kept " << kept;
        }
        // The part is wanted three times in the run above. Without kept each of these makes a new
        // one, which gives 3; with kept the first is used again, which gives 1.
        EXPECT_EQ(root.property("made").toInt(), kept ? 1 : 3) << "kept " << kept;
        root.setProperty("wanted", false);
        // Only the root's own children are searched, since the part is placed directly in the item
        // around the OnDemand. A kept part is still found here while unwanted, and one not kept is
        // gone.
        const QList<QQuickItem*> children = root.childItems();
        const bool stays = std::ranges::any_of(children, [](const QQuickItem* c) { return c->objectName() == "part"; });
        EXPECT_EQ(stays, kept) << "a kept part stays, hidden";
    }
}

// The ring behind a text with an outline, which draws the text's own text at its own size around it.
QQuickItem* OutlineRing(const QQuickItem& text)
{
    // Gives null when the text has no such ring, so the callers assert the result before they read
    // from it.
    return text.property("outlineRing").value<QQuickItem*>();
}

TEST_F(Kit, AnOutlineIsARingOfCopiesOfTheTextAtItsSizeAndFollowsItsStyle)
{
    kit.Show(R"(Column {
        Label { objectName: "thin"; text: "Al"; width: 200; outlineIndex: 1 }
        Label { objectName: "plain"; text: "Al"; width: 200 }
    })");
    QQuickItem& thin = *kit.Find("thin");
    QQuickItem& plain = *kit.Find("plain");
    const auto expectRing = [](const QQuickItem& text, int count, double thickness) {
        const QQuickItem* ring = OutlineRing(text);
        // A failing ASSERT returns from this lambda alone, which has to return void for that, and
        // the test goes on with the next check.
        ASSERT_TRUE(ring);
        EXPECT_EQ(ring->property("text"), "Al");
        EXPECT_EQ(ring->size(), text.size());
        EXPECT_EQ(ring->position(), QPointF());
        const auto offsets = ring->property("offsets").value<QList<QPointF>>();
        EXPECT_EQ(offsets.size(), count);
        for (const QPointF offset : offsets)
            EXPECT_NEAR(std::hypot(offset.x(), offset.y()), thickness, 0.01) << "the outline's thickness away";
        // A set drops equal places, so its size falls short of the list's if two drawings
        // coincide. The distance check above would not notice that, as both would lie at the right
        // thickness.
        std::set<std::pair<double, double>> places;
        for (const QPointF offset : offsets)
            places.emplace(offset.x(), offset.y());
        EXPECT_EQ(places.size(), offsets.size()) << "each drawing in a place of its own";
    };
    // Style 1 is a ring of 8 drawings at a distance of 3, and style 2, set further down, one of 12
    // at 7. Style 0 is no outline, and a label with it must hold no child item at all.
    expectRing(thin, 8, 3);
    EXPECT_TRUE(plain.childItems().empty());

    // Styles that change once the texts are shown.
    plain.setProperty("outlineIndex", 2);
    thin.setProperty("outlineIndex", 0);
    engine.Advance(100ms);
    expectRing(plain, 12, 7);
    EXPECT_TRUE(thin.childItems().empty());
    // The label has a ring by now and only changes its style, so the new offsets are read straight
    // away, with no time let pass.
    plain.setProperty("outlineIndex", 1);
    expectRing(plain, 8, 3);
}

// The ring as it was first made, a Text for each drawing, beside the label's own ring: both are shown in turn, and
// must draw the same pixels.
constexpr char RingOfCopies[] = R"(Item {
    id: root

    property int copies: 0

    Label { id: label; objectName: "label"; x: 40; y: 30; text: "Al"; outlineIndex: 1 }
    Item {
        parent: label
        z: -1
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Repeater {
            model: root.copies

            Text {
                required property int index

                x: label.outline.thickness * Math.cos(2 * Math.PI * index / root.copies)
                y: label.outline.thickness * Math.sin(2 * Math.PI * index / root.copies)
                width: label.width
                height: label.height
                text: label.text
                textFormat: Text.PlainText
                font: label.font
                fontSizeMode: label.fontSizeMode
                minimumPixelSize: label.minimumPixelSize
                color: label.outline.color
                elide: label.elide
                wrapMode: label.wrapMode
                maximumLineCount: label.maximumLineCount
                horizontalAlignment: label.effectiveHorizontalAlignment
                verticalAlignment: label.verticalAlignment
            }
        }
    }
})";

TEST_F(Kit, AnOutlineRingDrawsWhatCopiesOfTheTextWouldAndFollowsItsChanges)
{
    constexpr int HorizontalFit = 1; // Text.HorizontalFit
    // The reference copies stand evenly around a circle: with 8 of them, the one at index 2 is a
    // quarter turn on, at (0, thickness). The label's own ring and the copies must not be on view
    // together, so copies starts at 0.
    QQuickItem& root = kit.Show(RingOfCopies);
    QQuickItem& label = *kit.Find("label");
    // The ring's picture comes first: showing it again would place its drawings anew.
    const auto expectCopiesDrawn = [&](const std::string& after) {
        QQuickItem* ring = OutlineRing(label);
        ASSERT_TRUE(ring) << after;
        const QImage drawn = kit.Picture();
        ring->setVisible(false);
        // The bare text is the control. If the copies looked just like it, the match between ring
        // and copies would prove nothing, because neither might have drawn an outline.
        const QImage bare = kit.Picture();
        // The number of copies is taken from the ring, so that the reference follows a change of
        // style from 8 drawings to 12.
        root.setProperty("copies", ring->property("count"));
        const QImage copies = kit.Picture();
        // Puts the label back as it was found, with its ring and without copies, as the next call
        // begins by taking a picture of the ring.
        root.setProperty("copies", 0);
        ring->setVisible(true);
        EXPECT_FALSE(copies == bare) << after;
        EXPECT_TRUE(drawn == copies) << after;
    };
    expectCopiesDrawn("at first");

    // The changes pile up on one label: the two lines, for example, are set while the width is
    // still 120. Reordering or removing an entry therefore changes what the later ones test. Near
    // the end the language returns to English while the Persian text stays, and y moves to a half
    // unit.
    const std::tuple<const char*, QVariant, int> changes[] = {
        {"text", "A longer text", LocalizationManager::English},
        {"color", QColor("#FFC531"), LocalizationManager::English},
        {"width", 120, LocalizationManager::English},
        {"lines", 2, LocalizationManager::English},
        {"centered", true, LocalizationManager::English},
        {"lines", 1, LocalizationManager::English},
        {"outlineIndex", 2, LocalizationManager::English},
        {"text", "سارا و دوستانش بازی می‌کنند", LocalizationManager::Persian},
        {"centered", false, LocalizationManager::Persian},
        {"lines", 3, LocalizationManager::Persian},
        {"fit", HorizontalFit, LocalizationManager::Persian},
        {"outlineIndex", 1, LocalizationManager::Persian},
        {"width", 400, LocalizationManager::English},
        {"y", 90.5, LocalizationManager::English},
    };
    for (const auto& [name, value, language] : changes) {
        // The language is set before the property, so each comparison sees the text with that
        // language's font and direction already in force.
        LocalizationManager::ChangeLanguage(language);
        label.setProperty(name, value);
        engine.Advance(100ms);
        expectCopiesDrawn(std::string(name) + " changed");
    }
}

TEST_F(Kit, AHiddenViewNeitherMovesNorTakesKeys)
{
    QQuickItem& page = kit.Show(R"(Page { Spinner { objectName: "spinner" } TextField { objectName: "field" } })");
    const QQuickItem* spinner = kit.Find("spinner");
    const QQuickItem* field = kit.Find("field");
    kit.Type("field", "سلام");
    engine.Advance(200ms);
    // The phase has to be above 0 here: a spinner that had not moved at all would also pass the
    // comparison after the page is hidden.
    const qreal phase = spinner->property("phase").toReal();
    EXPECT_GT(phase, 0);

    page.setVisible(false);
    engine.Advance(200ms);
    // Typing has left the keys with the field, so this key would land in it if hiding the page did
    // not take the focus away.
    kit.PressKey(Qt::Key_A);

    EXPECT_EQ(spinner->property("phase").toReal(), phase);
    EXPECT_EQ(field->property("text"), "سلام");
}

TEST_F(Kit, ASpinnerRestsWhileTheWindowIsHidden)
{
    const QQuickItem& spinner = kit.Show("Spinner {}");
    for (const bool shown : {false, true}) {
        Stage::Instance->Window().setVisible(shown);
        // Time for the window's change to reach the spinner before the first reading; otherwise a
        // last step taken while hiding would count as movement.
        engine.Advance(100ms);
        const QVariant phase = spinner.property("phase");
        engine.Advance(200ms);
        // One check serves both rounds: the phase must stay the same while the window is hidden
        // and differ once it is shown again.
        EXPECT_EQ(spinner.property("phase") != phase, shown);
    }
}

// A drawing is rendered on a pool thread once its item has a size, and shown at the item's polish.
TEST_F(Kit, ArtRenderedAsideShowsAtTheSizeThatItsItemEndsWith)
{
    QQuickItem& root = kit.Show(R"(Item {
        Art { objectName: "first"; name: "coin"; size: 100 }
        Art { objectName: "second"; name: "coin"; size: 100; y: 300 }
    })");
    // The size changes right after the first render was asked for, so a drawing made for 100 may
    // still be on its way. It must not be what the item shows at 200.
    kit.Find("second")->setProperty("size", 200);
    const QImage picture = kit.Picture();
    const qreal scale = picture.width() / Stage::Instance->Window().width();
    // The point to look at grows with the item: (12.5, 46.875) at a size of 100 and (25, 93.75) at
    // 200.
    for (const auto& [name, size] : {std::pair{"first", 100}, std::pair{"second", 200}}) {
        // On the coin's rim, left of its middle.
        const QPointF rim = root.findChild<QQuickItem*>(name)->mapToScene(QPointF(12, 45) * size / 96) * scale;
        EXPECT_EQ(picture.pixelColor(rim.toPoint()), QColor("#FFC531")) << name;
    }
}

// The pool may be busy, as with pictures being decoded: a drawing whose render has not started there is rendered at its
// item's polish, rather than waited for.
TEST_F(Kit, ArtIsRenderedAtItsPolishWhenThePoolHasNotStartedIt)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    QSemaphore started;
    QSemaphore letGo;
    std::atomic_int waitedOut = 0;
    // One blocking task for each thread the pool may have, so that none is left to take the
    // drawing's render.
    for (int thread = 0; thread < threads; ++thread) {
        pool.start([&] {
            // Tells the test that this task holds a thread. Queued tasks alone would not do, as a
            // thread could still be free when the drawing is shown.
            started.release();
            // Let go by the test, or, had the polish waited for the pool, after a while.
            if (!letGo.tryAcquire(1, 20'000))
                ++waitedOut;
        });
    }
    started.acquire(threads);
    // Its size queues its render behind them. Qt's own image work uses the pool too, so the pool is let go before
    // anything is drawn.
    QQuickItem& art
        = *kit.Show(R"(Item { Art { objectName: "art"; name: "coin"; size: 100 } })").findChild<QQuickItem*>("art");
    // With each pool thread held, the polish can finish only by rendering here. Had it waited for
    // the pool, the tasks would have given up after 20 seconds and been counted in waitedOut, so
    // the test would fail and not hang.
    art.ensurePolished();
    letGo.release(threads);
    // The tasks hold the semaphores and the counter by reference, so they must have ended before
    // this function does. For the same reason nothing between their start and this line may return
    // early.
    pool.waitForDone();
    EXPECT_EQ(waitedOut, 0);

    const QImage picture = kit.Picture();
    const qreal scale = picture.width() / Stage::Instance->Window().width();
    EXPECT_EQ(picture.pixelColor((art.mapToScene(QPointF(12, 45) * 100 / 96) * scale).toPoint()), QColor("#FFC531"));
}

TEST_F(Kit, ArtThatChangedWhileHiddenIsDrawnAsItNowIs)
{
    QQuickItem& art = kit.Show(R"(Art { name: "coin" })");
    // Looks an eighth of the way in from the left, at the given share of the height. Each call
    // takes a new picture, so it sees the item as it is at that moment.
    const auto colourAt = [this](double shareOfHeight) {
        const QImage picture = kit.Picture();
        return picture.pixelColor(picture.width() / 8, qRound(picture.height() * shareOfHeight));
    };
    const QColor gold("#FFC531");
    // Uncropped, the coin reaches this column of pixels at half the height but not at 0.18.
    // Cropped, it is large enough to colour both, so the upper point tells the two ways of drawing
    // apart.
    EXPECT_EQ(colourAt(0.5), gold);
    EXPECT_NE(colourAt(0.18), gold);

    art.setVisible(false);
    art.setProperty("crop", true);
    // Lets a frame go by while the item is hidden, so that the change of crop is not simply picked
    // up by the frame in which it is shown again.
    kit.Picture();
    art.setVisible(true);
    EXPECT_EQ(colourAt(0.18), gold);
}

// Rounded grounds are drawn at the screen's size and scaled up to the canvas, by one shrink for all of them.
TEST_F(Kit, RoundedGroundsAreDrawnAtTheScreensSizeAsTheWindowChanges)
{
    QQuickItem& root = kit.Show(R"(Item {
        width: 600; height: 300
        Rounded { objectName: "pill"; width: 300; height: 90; radius: 45; color: "red" }
        Slab { objectName: "slab"; y: 100; width: 600; height: 150 }
    })");
    QQuickWindow& window = Stage::Instance->Window();
    // A rounded's ground, or a slab's lip, is its first child.
    const auto ground = [&root](const char* name) { return root.findChild<QQuickItem*>(name)->childItems().first(); };
    for (const QSize size : {QSize(360, 640), QSize(1440, 2560), QSize(720, 1280)}) {
        window.resize(size);
        // Delivers the resize, without which the scale read next could still be that of the window
        // before.
        QCoreApplication::processEvents();
        // The shrink never goes above 1, so on a window larger than the canvas the grounds keep
        // their full size. At a shrink of 0.5 the pill's ground would be 150 wide and scaled by 2,
        // and so cover its 300 again.
        const qreal shrink = std::min(1.0, Appearance::Instance->PixelScale() / window.screen()->devicePixelRatio());
        ASSERT_GT(shrink, 0);
        EXPECT_DOUBLE_EQ(Appearance::Instance->CanvasShrink(), shrink) << size.width();
        for (const char* name : {"pill", "slab"}) {
            const QQuickItem& drawn = *ground(name);
            EXPECT_DOUBLE_EQ(drawn.width(), (name[0] == 'p' ? 300 : 600) * shrink) << name << size.width();
            EXPECT_DOUBLE_EQ(drawn.scale(), 1 / shrink) << name << size.width();
        }
    }
    // At the last of the sizes the shrink must really be below 1. If it were 1 throughout, the
    // checks above would pass for grounds that are not shrunk at all.
    EXPECT_LT(Appearance::Instance->CanvasShrink(), 1);
}

TEST_F(Kit, AProgressBarFillsFromWhereReadingStartsAndStaysInItsTrack)
{
    QQuickItem& bar = kit.Show("ProgressBar { value: 1; to: 4; anchors.bottomMargin: parent.height - 36 }");
    const QQuickItem* fill = kit.Find("fill");
    // A quarter is filled. Reading from the right, the fill starts at three quarters of the width,
    // past the middle; after the switch to English it starts at 0.
    EXPECT_GT(fill->x(), bar.width() / 2);
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    EXPECT_EQ(fill->x(), 0);

    // A value beyond the end, 9 of 4, fills the track and no more. An end of 0 leaves nothing to
    // take a share of, and no fill is shown.
    bar.setProperty("value", 9);
    EXPECT_EQ(fill->width(), bar.width());
    bar.setProperty("to", 0);
    EXPECT_FALSE(kit.Shows("fill"));
}

TEST_F(Kit, TextIsReadableOnItsGroundInBothThemes)
{
    // Eleven pairs of text and ground: the text chosen for each of five fills, the muted text on
    // each of five grounds, and the primary colour used as text on a surface. The last is wrapped
    // in two brackets because concat takes one level off.
    const QQuickItem& item = kit.Show(R"(Item {
        readonly property var fills: [Theme.primary, Theme.success, Theme.danger, Theme.reward, Theme.brand]
        readonly property var grounds: [Theme.background, Theme.surface, Theme.primarySoft, Theme.well, Theme.glow]
        readonly property var pairs: fills.map(fill => [Theme.textOn(fill), fill]).concat(
            grounds.map(ground => [Theme.mutedText, ground]), [[Theme.primary, Theme.surface]])
    })");
    for (const bool dark : {false, true}) {
        Appearance::Instance->SetDark(dark);
        // The pairs are a binding on the theme, so they are read again after each switch. An array
        // in a var property reaches C++ as a QJSValue and has to be unwrapped before it can be
        // read as a list.
        const QVariantList pairs = item.property("pairs").value<QJSValue>().toVariant().toList();
        // An empty list would let the loop below pass without comparing anything.
        ASSERT_FALSE(pairs.isEmpty());
        for (const QVariant& pair : pairs) {
            const QVariantList colors = pair.toList();
            // 4.5 is the least contrast that WCAG's level AA asks of text of ordinary size.
            EXPECT_GE(Contrast(colors[0], colors[1]), 4.5) << "on " << qPrintable(colors[1].toString());
        }
    }
}

} // namespace
