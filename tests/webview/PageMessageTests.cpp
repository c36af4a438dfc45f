/*
 * Feeds texts to PageMessage::Parse and checks the scheme, path and arguments it cuts them into. A
 * table covers texts that parse and are kept whole in rawMessage; single checks cover refusals and
 * the lookup by Arg.
 */
#include "platform/webview/PageMessage.h"

#include <gmock/gmock.h>

using platform::PageMessage;

TEST(PageMessages, AreSplitIntoPathAndArguments)
{
    // The split comes before a single round of percent-decoding: %26 ends as an & inside its value
    // and %2541 as %41, while a plus stays a plus.
    const struct {
        QString text;
        QString path;
        QList<std::pair<QString, QString>> args;
    } cases[] = {
        {"native://GameLoaded", "GameLoaded", {}},
        {"native://GameClosed/?Score=40&Reason=1", "GameClosed", {{"Score", "40"}, {"Reason", "1"}}},
        {"native://SetBgColor?color=#FF8800", "SetBgColor", {{"color", "#FF8800"}}},
        {"native://Log?a%20b=%D8%B3%26+%2541&url=http://x/?y=1", "Log", {{"a b", "س&+%41"}, {"url", "http://x/?y=1"}}},
        {"native://?&bare&empty=&", "", {{"bare", ""}, {"empty", ""}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(qPrintable(row.text));
        const auto message = PageMessage::Parse(row.text);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->scheme, "native");
        EXPECT_EQ(message->path, row.path);
        EXPECT_EQ(message->args, row.args);
        EXPECT_EQ(message->rawMessage, row.text);
    }
    EXPECT_FALSE(PageMessage::Parse("GameLoaded"));
    EXPECT_FALSE(PageMessage::Parse("://GameLoaded"));
}

TEST(PageMessages, TellAMissingArgumentFromAnEmptyOne)
{
    const auto message = PageMessage::Parse("native://GameClosed?Reason=1&Reason=2&Score=");
    // Of two arguments with one name, the first wins.
    EXPECT_EQ(message->Arg("Reason"), "1");
    EXPECT_EQ(message->Arg("Score"), "");
    EXPECT_EQ(message->Arg("reason"), std::nullopt);
}
