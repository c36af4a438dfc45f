#include "driver/Fakes.h"

#include <gmock/gmock.h>

TEST(UrlOpener, OpensPagesMailAndOtherAppsAsOneUrl)
{
    FakeUrlOpener opener;
    const QStringList links{"https://example.org/a?b=c%20d", "store://details?id=app",
                            "mailto:a@example.org?subject=x"};

    for (const QString& link : links)
        EXPECT_TRUE(opener.Open(link)) << link.toStdString();
    EXPECT_EQ(opener.opened, links);

    opener.Open(" http://example.org/a --flag \"b\"\n");
    EXPECT_EQ(opener.opened.last(), "http://example.org/a%20--flag%20%22b%22");
}

TEST(UrlOpener, RefusesWhatLiesOnThisDevice)
{
    FakeUrlOpener opener;

    for (const char* link :
         {"", "/etc/passwd", "//host/share", "--help", "file:///etc/passwd", "FILE://localhost/etc", "qrc:/assets",
          "admin:///etc", "javascript://x/%0Aalert(1)", "data:text/html,x", "http://"})
        EXPECT_FALSE(opener.Open(link)) << link;

    EXPECT_TRUE(opener.opened.isEmpty());
}
