/*
 * Checks that texts, digits, sides and layouts follow the language, which is English or Persian,
 * both at once and after a restart. The fixture replaces one text in the shared settings of
 * LocalizationManager and puts the shipped ones back at the end. Some tests call Texts with a
 * language given outright; others show QML, call ChangeLanguage and read the items again. For the
 * cost of a switch, LayoutPasses listens to Qt's own debug messages and counts how often each
 * layout runs.
 */
#include "appdriver/KitDriver.h"
#include "appdriver/Reading.h"
#include "platform/Preferences.h"
#include "ui/stage/Stage.h"
#include "ui/text/Texts.h"
#include "ui/text/WesternDigits.h"
#include "ui/theme/Appearance.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtQuick/private/qquickwindow_p.h>

namespace {

// These serve as indexes too: in the localizedValues and words lists below, English comes first
// and Persian second.
constexpr int English = LocalizationManager::English;
constexpr int Persian = LocalizationManager::Persian;

// The copy in shipped is the first member, so it is taken before the engine and the driver start
// and before the constructor's body changes anything. The destructor's body runs while both are
// still alive and restores the settings, which are static and would otherwise carry the altered
// text into later tests.
struct Language : testing::Test {
    Language()
    {
        auto settings = shipped;
        // Each # is a place for a value. The backslash and the n are two separate characters here,
        // and the expected texts below have a real line break in their place.
        settings.Languages[English].LocalizedTexts["Won"] = "# won # coins\\nWell done";
        settings.Languages[Persian].LocalizedTexts["Won"] = "# امروز # سکه برد";
        LocalizationManager::SetSettings(settings);
    }
    ~Language() override { LocalizationManager::SetSettings(shipped); }

    qreal LeftOf(const QString& name) { return kit.Find(name)->x(); }

    const Tolvane::LocalizationSettings shipped = LocalizationManager::Settings();
    TestEngine engine;
    KitDriver kit{engine};
};

TEST_F(Language, StartsInPersianAndOnlyARealSwitchIsAnnouncedAndKept)
{
    int switches = 0;
    QObject::connect(LocalizationManager::Instance, &LocalizationManager::LanguageChanged, [&] { ++switches; });
    EXPECT_EQ(LocalizationManager::GetLocalizedName(), "فارسی");
    EXPECT_EQ(LocalizationManager::CurrentLangDirection(), TextDirection::RTL);

    // Persian is already current, so choosing it again must not be announced; the counter moves
    // only with the change to English.
    LocalizationManager::ChangeLanguage(Persian);
    EXPECT_EQ(switches, 0);
    LocalizationManager::ChangeLanguage(English);
    EXPECT_EQ(switches, 1);

    kit.Restart();
    // English survives the restart, as the value shows. Keys are matched by case, and one that is
    // not found gives an empty text.
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("Cancel"), "Cancel");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("cancel"), "");
}

TEST_F(Language, ANewAppKnowsOnlyWhatTheDeviceStored)
{
    LocalizationManager::ChangeLanguage(English);
    Appearance::Instance->SetDark(true);
    // Both choices are stored by now. Clearing the store and starting again must bring back the
    // defaults, Persian and the light theme.
    platform::Preferences::Instance->DeleteAll();
    kit.Restart();
    EXPECT_EQ(LocalizationManager::CurrentLanguageIndex(), Persian);
    EXPECT_FALSE(Appearance::Instance->IsDark());

    // Just outside the valid indexes 0 and 1. A stored language that does not exist leads to
    // English, unlike a store with no language in it, which leads to Persian.
    for (const int unknown : {-1, 2}) {
        platform::Preferences::Instance->SetInt("Language", unknown);
        kit.Restart();
        EXPECT_EQ(LocalizationManager::CurrentLanguageIndex(), English);
    }
}

TEST_F(Language, PlaceholdersAreFilledInOrderAndKeepTheSentencesDirection)
{
    // A # inside a value is not taken for a place, a missing value leaves its place empty with the
    // spaces around it, and a spare one is ignored. When the sentence would begin with a letter of
    // the other direction, a mark comes first, U+200E in English and U+200F in Persian, as
    // otherwise that letter would turn the whole line.
    const std::tuple<int, QVariantList, QString> cases[] = {
        {English, {"No#1", 1200}, "No#1 won 1,200 coins\nWell done"},
        {English, {"Al"}, "Al won  coins\nWell done"},
        {English, {"سارا", 5, "spare"}, "\u200Eسارا won 5 coins\nWell done"},
        {Persian, {"سارا", 1200}, "سارا امروز ۱٬۲۰۰ سکه برد"},
        {Persian, {"Al7", 5}, "\u200FAl7 امروز ۵ سکه برد"},
    };
    for (const auto& [language, values, text] : cases)
        EXPECT_EQ(Texts::Get("Won", values, language).toStdString(), text.toStdString());
}

TEST_F(Language, NumbersTakeTheLanguagesSeparatorsAndUnitsTheFormOfTheirCount)
{
    // Each case is written in both languages. 1.1 * 50 is slightly more than 55 as a double and
    // must still read 55, and a NaN reads 0. In a ready text, a point or comma becomes the Persian
    // sign only between two digits: the one in "8.50" changes, the one after "1" in "1. 74%"
    // stays.
    const std::tuple<std::function<QString(int)>, QString, QString> cases[] = {
        {[](int in) { return Texts::Number(-1234567, in); }, "-1,234,567", "-۱٬۲۳۴٬۵۶۷"},
        {[](int in) { return Texts::Decimal(1250.25, in); }, "1,250.25", "۱٬۲۵۰٫۲۵"},
        {[](int in) { return Texts::Decimal(1.1 * 50, in); }, "55", "۵۵"},
        {[](int in) { return Texts::Decimal(qQNaN(), in); }, "0", "۰"},
        {[](int in) { return Texts::Digits("8.50 of 1. 74%", in); }, "8.50 of 1. 74%", "۸٫۵۰ of ۱. ۷۴٪"},
        {[](int in) { return Texts::Digits("+1,500, 2", in); }, "+1,500, 2", "+۱٬۵۰۰, ۲"},
        {[](int in) {
             return Texts::Get("Won", {"سارا", 2.5}, in);
         },
         "\u200Eسارا won 2.5 coins\nWell done", "سارا امروز ۲٫۵ سکه برد"},
        {[](int in) { return Texts::Counted(1, "Day", in); }, "1 day", "۱ روز"},
        {[](int in) { return Texts::Counted(2, "Day", in); }, "2 days", "۲ روز"},
        {[](int in) { return Texts::Counted(0, "Vip_Duartion_Month", in); }, "0 months", "۰ ماهه"},
        {[](int in) { return Texts::Counted(1200, "Days_VIP", in); }, "1,200 days of VIP", "۱٬۲۰۰ روز VIP"},
        {[](int in) { return Texts::Progress(3, 1200, Texts::Slash::Tight, in); }, "3/1,200", "۳/۱٬۲۰۰"},
        {[](int in) { return Texts::Progress(3, 1200, Texts::Slash::Spaced, in); }, "3 / 1,200", "\u200F۱٬۲۰۰ / ۳"},
    };
    for (const auto& [write, english, persian] : cases) {
        EXPECT_EQ(write(English).toStdString(), english.toStdString());
        EXPECT_EQ(write(Persian).toStdString(), persian.toStdString());
    }
}

// Needs no fixture, since the function works on the string alone. The third case mixes Persian,
// Arabic and Western digits in one number. U+06EF and U+06FA lie directly outside the Persian
// digits and U+065F and U+066A directly outside the Arabic ones, so a range one too wide is
// caught.
TEST(TypedDigits, PersianAndArabicDigitsReadAsWesternOnesAndNothingElseChanges)
{
    const std::pair<QString, QString> cases[] = {
        {"۰۱۲۳۴۵۶۷۸۹", "0123456789"},
        {"٠١٢٣٤٥٦٧٨٩", "0123456789"},
        {" PM۱۰٠4-x ", " PM1004-x "},
        // The neighbours of both runs of digits, and the Persian signs that go with numbers.
        {"\u06EF\u06FA\u065F\u066A\u066B\u066C", "\u06EF\u06FA\u065F\u066A\u066B\u066C"},
        {"", ""},
    };
    for (const auto& [typed, read] : cases)
        EXPECT_EQ(WesternDigits(typed).toStdString(), read.toStdString());
}

// Laid out as a text item lays out a line, which takes its direction from its first letter, the count done stands left
// of the total in each language and with either slash.
TEST_F(Language, ACountOfProgressShowsTheCountDoneLeftOfTheTotal)
{
    for (const int language : {English, Persian}) {
        for (const Texts::Slash slash : {Texts::Slash::Tight, Texts::Slash::Spaced}) {
            // With spaces around the slash, a right-to-left line sets the two numbers from the
            // right, so the Persian text has the total written first to leave the count done on
            // the left. With a tight slash they keep the order in which they are written.
            const QString text = Texts::Progress(3, 1200, slash, language);
            EXPECT_TRUE(StandsLeftOf(text, QFont(LocalizationManager::Language(language).FontAsset),
                                     Texts::Number(3, language), Texts::Number(1200, language)))
                << language << " " << text.toStdString();
        }
    }
}

TEST_F(Language, EveryTextFollowsASwitch)
{
    // The texts reach the screen in several ways: by key, through a call to Texts in a binding, as
    // an amount, and as a choice between two labels. Only one of the changer's two labels is on
    // show at a time, so six texts are expected.
    kit.Show(R"(Page {
        Label { textKey: "Won"; values: ["Al", 10] }
        Label { text: Texts.Digits("04:59") }
        PriceChip { amount: 2500 }
        QuietButton { textKey: "Cancel"; glyph: "close" }
        DisplayLabel { textKey: "OK" }
        LocalizationChanger { ltr: Label { text: "ltr" } rtl: Label { text: "rtl" } }
    })");
    EXPECT_EQ(kit.Texts(), QStringList({"Al امروز ۱۰ سکه برد", "۰۴:۵۹", "۲٬۵۰۰", "بی‌خیال", "باشه", "rtl"}));

    LocalizationManager::ChangeLanguage(English);
    EXPECT_EQ(kit.Texts(), QStringList({"Al won 10 coins\nWell done", "04:59", "2,500", "Cancel", "OK", "ltr"}));
}

TEST_F(Language, AlignmentFollowsTheLanguageAndNotTheScript)
{
    // Each case gives the side in English and then in Persian. Without changeTextAlignment the
    // script of the text decides, so both languages agree; with it the language decides, even for
    // a text in the other script.
    const std::tuple<QByteArray, Qt::Alignment, Qt::Alignment> cases[] = {
        {R"(LocalizeText { text: "Al" })", Qt::AlignLeft, Qt::AlignRight},
        {R"(LocalizeText { text: "سارا" })", Qt::AlignLeft, Qt::AlignRight},
        {R"(Label { text: "Al"; centered: true })", Qt::AlignHCenter, Qt::AlignHCenter},
        {R"(LocalizeRtlText { text: "Al"; reverseAlignment: true })", Qt::AlignRight, Qt::AlignLeft},
        {R"(LocalizeRtlText { text: "Al"; changeTextAlignment: false })", Qt::AlignLeft, Qt::AlignLeft},
        {R"(LocalizeRtlText { text: "سارا"; changeTextAlignment: false })", Qt::AlignRight, Qt::AlignRight},
    };
    for (const auto& [source, inEnglish, inPersian] : cases) {
        const QQuickItem& text = kit.Show(source);
        for (const auto& [language, side] : {std::pair(English, inEnglish), std::pair(Persian, inPersian)}) {
            LocalizationManager::ChangeLanguage(language);
            // Qt Quick's Text uses the same numbers for its sides as Qt::Alignment, so the two can
            // be compared as integers.
            EXPECT_EQ(text.property("effectiveHorizontalAlignment").toInt(), side.toInt()) << source.constData();
        }
    }
}

// Counts the passes of each layout from the line that Qt Quick Layouts writes as a layout begins one.
class LayoutPasses {
public:
    // One counter at a time: the handler finds it through a static pointer. That pointer is set
    // before the rule turns the layouts' messages on, and the destructor undoes the steps in
    // reverse, so that it is still there for the last of them.
    LayoutPasses()
        : m_former(qInstallMessageHandler(Hear))
    {
        s_counting = this;
        QLoggingCategory::setFilterRules("qt.quick.layouts.debug=true");
    }
    ~LayoutPasses()
    {
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(m_former);
        s_counting = nullptr;
    }

    void Clear() { m_passes.clear(); }

    // Those of the layouts in an item, and not of the buttons in it, which arrange their own content.
    int In(const QQuickItem& item) const
    {
        // Passes are stored under the address that the message prints, which is that of the layout
        // itself. Only children are tested for being a TapItem, so a row or a button handed in
        // directly has its own content counted.
        int passes = m_passes.value(quintptr(&item));
        for (const QQuickItem* child : item.childItems()) {
            if (!child->inherits("TapItem"))
                passes += In(*child);
        }
        return passes;
    }

private:
    static void Hear(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Messages of other categories go on to the handler that was there before, so warnings are
        // still reported. Those of the layouts stop here, whether or not they begin a pass.
        if (qstrcmp(context.category, "qt.quick.layouts") != 0) {
            s_counting->m_former(type, context, message);
            return;
        }
        // Matches a line such as "updatePolish() ENTERING QQuickRowLayout(0x5581" and captures the
        // address, which is then read as a hexadecimal number with its 0x prefix.
        static const QRegularExpression begun(R"(^updatePolish\(\) ENTERING \w+\((0x[0-9a-f]+))");
        if (const QRegularExpressionMatch match = begun.match(message); match.hasMatch())
            ++s_counting->m_passes[match.captured(1).toULongLong(nullptr, 16)];
    }

    // Qt's message handler is a plain function with no argument for data of one's own, so the
    // counter has to be reached this way.
    static inline LayoutPasses* s_counting = nullptr;
    QtMessageHandler m_former;
    QHash<quintptr, int> m_passes;
};

// Searches depth first through the items as they are placed on screen, where findChild would go by
// QObject parents. Gives null for a row without a subtitle.
const QQuickItem* SubtitleOf(const QQuickItem& item)
{
    for (const QQuickItem* child : item.childItems()) {
        if (child->objectName() == "rowSubtitle")
            return child;
        if (const QQuickItem* found = SubtitleOf(*child))
            return found;
    }
    return nullptr;
}

// A language brings other words, another font and the other side to every row at once. Each row's layout takes them
// all in one pass, with a long title, a subtitle of one line or two or one that changes between them, or a badge or a
// button at its end that changes its width, so that a few quick switches never loop it.
TEST_F(Language, ARowLaysOutOnceAfterASwitch)
{
    // The words are the title in English and Persian, then the subtitle in English and Persian.
    // The fifth row's subtitle goes from one word to a wrapped text, so its height has to change
    // within the same pass.
    QQuickItem& page = kit.Show(R"(Page {
        component Row: ListRow {
            required property var words
            text: words[Theme.rtl ? 1 : 0]
            subtitle: words[Theme.rtl ? 3 : 2]
        }
        Row { words: ["Music", "موسیقی", "", ""] }
        Row { words: ["Alex the Unbeatable Backgammon Champion ".repeat(3), "سارا", "", ""] }
        Row { words: ["Sara", "سارا", "Online", "آنلاین"] }
        Row { words: ["Sara", "سارا", "See you in the league! ".repeat(6), "توی لیگ می‌بینمت! ".repeat(6)] }
        Row { words: ["Sara", "سارا", "Online", "توی لیگ می‌بینمت! ".repeat(6)] }
        Row { words: ["Sara", "سارا", "", ""]; Badge { objectName: "end"; textKey: "Cancel" } }
        Row { words: ["Sara", "سارا", "Online", "آنلاین"]; QuietButton { objectName: "end"; compact: true; textKey: "Cancel" } }
    })");
    QList<QQuickItem*> rows;
    for (QQuickItem* item : page.findChildren<QQuickItem*>())
        if (item->inherits("TapItem") && item->property("words").isValid())
            rows << item;
    // A button at a row's end is a TapItem as well but has no words, so it is left out. The count
    // guards the loops below against running over too few rows.
    ASSERT_EQ(rows.size(), 7);
    // Polishes several times over without drawing, so that a layout which asks for another pass
    // after its first has the chance to get it and be counted.
    const auto frames = [this] {
        for (int frame = 0; frame < 5; ++frame) {
            QQuickWindowPrivate::get(&Stage::Instance->Window())->polishItems();
            engine.Settle();
        }
    };
    // The first layout is finished before the counter exists, so that only what a switch causes is
    // counted.
    frames();

    LayoutPasses passes;
    for (const int language : {English, Persian, English, Persian}) {
        passes.Clear();
        LocalizationManager::ChangeLanguage(language);
        frames();
        for (int row = 0; row < rows.size(); ++row) {
            // Exactly one: 0 would mean that the row did not take up the new language, and 2 that
            // something in it changed after the layout had run.
            EXPECT_EQ(passes.In(*rows[row]), 1) << "row " << row << " in language " << language;
            if (const auto* end = rows[row]->findChild<QQuickItem*>("end")) {
                if (end->inherits("TapItem")) {
                    // In leaves out a button inside the row, so its own layout is counted here.
                    EXPECT_EQ(passes.In(*end), 1) << "row " << row << " in language " << language;
                }
                EXPECT_NEAR(end->width(), end->implicitWidth(), 1) << "row " << row;
                EXPECT_LE(end->mapToItem(rows[row], {end->width(), 0}).x(), rows[row]->width());
            }
            if (const QQuickItem* subtitle = SubtitleOf(*rows[row])) {
                EXPECT_NEAR(subtitle->height(), subtitle->property("contentHeight").toReal(), 1) << "row " << row;
                // The single pass must also have the right result: the subtitle's lower edge may
                // not stick out of the row, as it would if the row kept a height meant for fewer
                // lines.
                EXPECT_LE(subtitle->mapToItem(rows[row], {0, subtitle->height()}).y(), rows[row]->height());
            }
        }
    }
}

TEST_F(Language, LayoutsPicturesAndSoundsTakeTheirLanguagesValue)
{
    const QQuickItem& root = kit.Show(R"(Item {
        property string played
        property var source
        function play() { played += source }
        id: root

        LocalizeSound { player: root; localizedValues: ["en", "fa"] }
        LocalizeImage { objectName: "image"; localizedValues: ["qrc:/assets/art/coin.svg", "qrc:/assets/art/xp.svg"] }
        LocalizeRectLayout { objectName: "rect"; localizedValues: [Qt.rect(1, 2, 3, 4), Qt.rect(5, 6, 7, 8)] }
        LocalizeLinearLayout { Art { objectName: "mirrored" } Art {} }
        LocalizeLinearLayout {
            localizedValues: [{reverseArrangment: true}, {reverseArrangment: false}]
            Art { objectName: "reversed" } Art {}
        }
        LocalizeGridLayout {
            localizedValues: [{startCorner: Qt.TopRightCorner}, {startCorner: Qt.TopLeftCorner}]
            Art { objectName: "cell" } Art {}
        }
    })");
    // The order matters because played grows: Persian is current from the start and gives "fa",
    // and the switch to English adds "en".
    for (const int language : {Persian, English}) {
        LocalizationManager::ChangeLanguage(language);
        const bool persian = language == Persian;
        EXPECT_EQ(root.property("played"), persian ? "fa" : "faen");
        EXPECT_EQ(kit.Property("image", "source").toUrl().fileName(), persian ? "xp.svg" : "coin.svg");
        EXPECT_EQ(LeftOf("rect"), persian ? 5 : 1);
        // An x above 0 means that the other item stands to the left of this one. Without values of
        // its own the layout mirrors in Persian; the two after it are given values that turn
        // English round instead, which must win over that default.
        EXPECT_EQ(LeftOf("mirrored") > 0, persian);
        EXPECT_EQ(LeftOf("reversed") > 0, !persian);
        EXPECT_EQ(LeftOf("cell") > 0, !persian);
    }
}

} // namespace
