/*
 * Checks which links may be handed on to the system, using a fake opener that records each
 * accepted URL instead of opening it. The schemes for web pages, mail, calls and messages are
 * fixed, while the store's come from the settings object, so a link to another store is refused. A
 * refusal shows both as a false result and as nothing recorded.
 */
#include "driver/Fakes.h"
#include "platform/Settings.h"

#include <gmock/gmock.h>

namespace {

// A build whose store is reached by the scheme "store:".
struct UrlOpener : testing::Test {
    platform::Settings settings{QJsonObject{{"StoreRatingLink", "store://rate?id="}}};
    FakeUrlOpener opener;
};

TEST_F(UrlOpener, OpensPagesMailCallsAndTheBuildsStoreAsOneUrl)
{
    const QStringList links{"https://example.org/a?b=c%20d",  "http://example.org", "store://details?id=app",
                            "mailto:a@example.org?subject=x", "tel:+989120000000",  "sms:+989120000000"};

    for (const QString& link : links)
        EXPECT_TRUE(opener.Open(link)) << link.toStdString();
    EXPECT_EQ(opener.opened, links);

    // Outer white space is trimmed, while inner spaces and quotes are percent-encoded, so what
    // looks like an extra flag stays part of the one URL.
    opener.Open(" http://example.org/a --flag \"b\"\n");
    EXPECT_EQ(opener.opened.last(), "http://example.org/a%20--flag%20%22b%22");
}

TEST_F(UrlOpener, RefusesEveryOtherScheme)
{
    // Besides foreign schemes in several spellings, the list has web links without a host or
    // without both slashes, and a store scheme that these settings do not name.
    for (const char* link : {"",
                             "/etc/passwd",
                             "//host/share",
                             "--help",
                             "file:///etc/passwd",
                             "FILE://localhost/etc",
                             "File:/etc/passwd",
                             "smb://host/share",
                             "SMB://host/share",
                             "ssh://user@host",
                             "Ssh://host",
                             "steam://run/10",
                             "STEAM://run/10",
                             "intent://scan/#Intent;scheme=x;end",
                             "INTENT://scan",
                             "javascript:alert(1)",
                             "JavaScript://x/%0Aalert(1)",
                             "qrc:/assets",
                             "admin:///etc",
                             "data:text/html,x",
                             "http://",
                             "https:///login",
                             "https:login",
                             "HTTPS:/login",
                             "myket://comment?id=app"})
        EXPECT_FALSE(opener.Open(link)) << link;

    EXPECT_TRUE(opener.opened.isEmpty());
}

// What reads as a scheme where there is none, a host or a long word, stays out of the log, and so does a link that is
// longer than any the app has reason to open.
TEST_F(UrlOpener, RefusesALinkTooLongAndLogsNoHostForAScheme)
{
    // The prefix has 20 characters, so the whole is 20 over the limit and the cut copy is exactly
    // at it, which is still allowed.
    const QString overlong = "https://example.org/" + QString(platform::UrlOpener::LongestLink, 'a');
    EXPECT_TRUE(opener.Open(overlong.left(platform::UrlOpener::LongestLink)));
    EXPECT_FALSE(opener.Open(overlong));

    for (const QString& link : {QString("bad.example.org:443/login"), QString(100 * 1024, 'b') + ":x"})
        EXPECT_FALSE(opener.Open(link));
    // The dots of a host are legal in a scheme, so the part before the colon would pass by syntax
    // alone; the log gets an empty text instead.
    EXPECT_EQ(platform::UrlOpener::SchemeForLog("bad.example.org:443/login"), "");
    // Trimmed and in lower case, as the log is to have it.
    EXPECT_EQ(platform::UrlOpener::SchemeForLog(" Steam://run/10"), "steam");
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST_F(UrlOpener, TakesTheStoreSchemesFromTheBuildsSettings)
{
    // Once this second settings object exists its store scheme is the accepted one, and "store:"
    // is refused although the fixture's settings are still alive.
    const platform::Settings builtIn;
    const QString rating = builtIn.GetString("StoreRatingLink") + "app";

    EXPECT_TRUE(opener.Open(rating));
    EXPECT_FALSE(opener.Open("store://details?id=app"));
    EXPECT_EQ(opener.opened, QStringList{rating});
}

} // namespace
