/*
 * Checks the mail links and shared texts that SocialManager hands to the platform, as recorded by
 * the app driver.
 */
#include "appdriver/AppTest.h"
#include "shell/sharing/SocialManager.h"

using testing::ElementsAre;

using Sharing = AppTest;

TEST_F(Sharing, NoPartOfAMailCanCutOrAddToAnother)
{
    StartApp();
    // In the subject and body, "&", "+", "=" and the line break are percent-encoded, and other
    // letters as their UTF-8 bytes. The "+" of the address stays as it is.
    SocialManager::sendEmail("help+app@example.org", "Coins & tickets", "1+1 =\nدو");
    // An encoded "?" keeps "bcc=b" inside the address instead of starting a header field.
    SocialManager::sendEmail("a@example.org?bcc=b", "", "");

    EXPECT_THAT(app.OpenedUrls(),
                ElementsAre("mailto:help+app@example.org?subject=Coins%20%26%20tickets&body=1%2B1%20%3D%0A%D8%AF%D9%88",
                            "mailto:a@example.org%3Fbcc%3Db?subject=&body="));
}

TEST_F(Sharing, ATextGoesToAnyAppOrToTheOneThatIsNamed)
{
    StartApp();
    SocialManager::shareWithApps("Join me", "Code 42");
    SocialManager::shareWithApps("Join me", "Code 42", "org.example.chat");

    EXPECT_THAT(app.OtherApps().shared, ElementsAre(platform::SharedText{"Join me", "Code 42", ""},
                                                    platform::SharedText{"Join me", "Code 42", "org.example.chat"}));
}
