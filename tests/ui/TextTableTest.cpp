#include "ui/text/CSVLoader.h"
#include "ui/text/LocalizationManager.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

using Table = QHash<QString, QString>;

QString Read(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return QString::fromUtf8(file.readAll());
}

QStringList Captures(const QString& pattern, const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

// The keys that a source file writes in one of the forms that docs/ui.md lists.
QStringList KeysIn(const QString& source, bool isQml)
{
    QStringList expressions
        = Captures(R"((?:GetLocalizedValue|Texts(?:::|\.)Get|LocalText::Key)\(((?:[^(),]|\([^()]*\))*))", source);
    if (isQml)
        expressions << Captures(R"(\b\w+Key:((?:[^;}\n]|\n\s*[?:])*))", source);

    QStringList keys = Captures(R"re("([\w.]+)"_key\b)re", source);
    for (QString& expression : expressions) {
        // Neither a text that is compared nor a piece of a key is a key.
        expression.remove(QRegularExpression(R"((?:[=!]=|\+)\s*"[\w.]*"|"[\w.]*"\s*(?:\+|\.arg))"));
        keys << Captures(R"re("([\w.]+)")re", expression);
    }
    return keys;
}

TEST(TextTable, ItsGrammarCutsOnlyAtQuotedCommas)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(R"("key","in english","persian")"
               "\r\n"
               R"(  "Twice","first","one"
"Twice","second","two"
"Marks","a, ""b"" c","say "hi""
"Short","only"
"Gap","","filled"

)");
    file.close();
    Tolvane::CSVLoader loader;
    loader.LoadCSV(file.fileName());
    loader.SeparateFields();

    EXPECT_EQ(
        loader.GetLocalizedValues("english"),
        Table({{"key", "in english"}, {"Twice", "first"}, {"Marks", R"(a, ""b"" c)"}, {"Short", "only"}, {"Gap", ""}}));
    EXPECT_EQ(loader.GetLocalizedValues("persian"),
              Table({{"key", "persian"}, {"Twice", "one"}, {"Marks", "say \"hi"}, {"Gap", "filled"}}));
}

TEST(TextTable, TheScanFindsEveryFormOfAKey)
{
    const QString view = R"(Tab { textKey: "A"; objectName: "no" }
                          titleKey: mode === "no" ? "B"
                                  : "C.D"
                          emptyKey: "No." + name
                          text: Texts.Get("E", ["no"]))";
    const QString code = R"(GetLocalizedValue(Won(1, 2) ? "A" : "B"); Texts::Get("C", {"no"}); Toast("D"_key, "no");
                          Ask({.content = LocalText::Key("E", {"no"}), .title = LocalText::Plain("no")});)";

    EXPECT_THAT(KeysIn(view, true), testing::UnorderedElementsAre("A", "B", "C.D", "E"));
    EXPECT_THAT(KeysIn(code, false), testing::UnorderedElementsAre("A", "B", "C", "D", "E"));
}

TEST(TextTable, HasEveryKeyThatTheAppUses)
{
    int keyCount = 0;
    QDirIterator files(PIMORA_SOURCE_DIR "/src", {"*.h", "*.cpp", "*.qml"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString code = Read(path).remove(QRegularExpression(R"((?m)^\s*//.*$)"));
        for (const QString& key : KeysIn(code, path.endsWith(".qml"))) {
            ++keyCount;
            EXPECT_FALSE(LocalizationManager::GetLocalizedValue(key).isEmpty())
                << qPrintable(key) << " in " << qPrintable(path);
        }
    }
    EXPECT_GT(keyCount, 0);
}

TEST(TextTable, HasOneSoundRowForEachKey)
{
    QSet<QString> seen;
    for (const QString& row : Read(":/assets/text/Localization.csv").split('\n', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(qPrintable(row));
        const QString key = row.section('"', 1, 1);
        const QString english = LocalizationManager::GetLocalizedValue(key, LocalizationManager::English);
        const QString persian = LocalizationManager::GetLocalizedValue(key, LocalizationManager::Persian);

        EXPECT_FALSE(seen.contains(key)) << "an earlier row has this key";
        EXPECT_FALSE(english.isEmpty() || persian.isEmpty());
        EXPECT_EQ(english.count('#'), persian.count('#'));
        EXPECT_FALSE(persian.contains(u'\u064A') || persian.contains(u'\u0643')) << "Arabic yeh or kaf";
        seen << key;
    }
}

} // namespace
