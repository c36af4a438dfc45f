/*
 * Checks ChatManager::ReplaceEmojis, which puts one ☒ in place of each emoji and leaves other text
 * alone. One test uses hand-written cases, the other takes the emoji list bundled with the
 * application.
 */
#include "chat/manager/ChatManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// One case: the typed text, the result expected for it, and a description that names the case when
// it fails.
struct Typed {
    const char* what;
    const char* text;
    const char* sent;
};

// What typed text becomes: each emoji one box, however many code points make it, and everything else as it was.
const Typed Texts[] = {
    {"plain Persian with a zero-width non-joiner", "می‌خوام بازی کنم",
     "می‌خوام بازی کنم"},
    {"a joiner outside any emoji", "a\u200Db", "a\u200Db"},
    {"digits, hash and star", "0123456789 #1 *2", "0123456789 #1 *2"},
    {"Persian digits and punctuation", "۱۲۳، ؟!", "۱۲۳، ؟!"},
    {"a face after text", "hi😀", "hi☒"},
    {"two faces", "😀😂", "☒☒"},
    {"a heart with its presentation selector", "❤️!", "☒!"},
    {"a keycap", "1️⃣ and #️⃣ and *⃣", "☒ and ☒ and ☒"},
    {"a skin tone", "👋🏽", "☒"},
    {"a skin tone on its own", "🏽", "☒"},
    {"a family of four", "👨‍👩‍👧‍👦.", "☒."},
    {"a person at work with a skin tone", "👩🏻‍💻", "☒"},
    {"a polar bear", "🐻‍❄️", "☒"},
    {"a country's flag", "🇮🇷🇩🇪", "☒☒"},
    {"a region's flag", "🏴󠁧󠁢󠁳󠁣󠁴󠁿", "☒"},
    {"a lone regional indicator", "🇮 x", "☒ x"},
    {"the box itself", "☒", "☒"},
};

TEST(TypedEmojis, EachBecomesOneBoxAndNothingElseChanges)
{
    // A waving hand with a skin tone is two code points but must give one box, while two flags in
    // a row, four code points, must give two.
    for (const Typed& typed : Texts)
        EXPECT_EQ(ChatManager::ReplaceEmojis(QString::fromUtf8(typed.text)), QString::fromUtf8(typed.sent))
            << typed.what;
}

TEST(TypedEmojis, NoneOfTheChatsOwnListGetsThrough)
{
    QFile file(":/assets/chat/emojis.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray listed = QJsonDocument::fromJson(file.readAll()).object().value("emojis").toArray();
    // Without this an empty or malformed list would let the test pass, because the loop would
    // never run.
    ASSERT_FALSE(listed.isEmpty());
    // The brackets reveal both kinds of error: a neighbour swallowed with the emoji, or a joiner
    // or selector left behind next to the box.
    for (const auto& emoji : listed)
        EXPECT_EQ(ChatManager::ReplaceEmojis("<" + emoji.toString() + ">"), "<☒>") << emoji.toString().toStdString();
}

} // namespace
