#include "appdriver/AppTest.h"
#include "platform/google/LocalGoogleSignIn.h"
#include "standin/families/AccountChanges.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QThreadPool>

#include <mutex>

using Outcome = platform::GoogleSignInResult::Outcome;

namespace {

// The desktop's own sign-in, which offers the stand-in's made-up Google accounts in a window of its own.
struct GoogleLocalPicker : AppTest {
    GoogleLocalPicker() { StartApp(); }

    // A second passes before the search, so that a window on its way can open or close. Null means
    // that no visible window bears the title.
    QQuickItem* Picker()
    {
        engine.Advance(1s);
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* view = qobject_cast<QQuickView*>(window); view && view->title() == "Google" && view->isVisible())
                return view->rootObject();
        }
        return nullptr;
    }

    // The one result of the sign-in, which arrives on a thread of the pool.
    std::optional<platform::GoogleSignInResult> Result()
    {
        engine.Advance(1s);
        // The pool must be idle before the lock is taken: the completion needs the same mutex, and
        // waiting while holding it would never end.
        QThreadPool::globalInstance()->waitForDone();
        const std::scoped_lock held(lock);
        // Taking the result empties the slot; otherwise the next sign-in of the same test would
        // fail the check in Done().
        return std::exchange(result, {});
    }

    platform::GoogleSignIn::Completion Done()
    {
        return [this](const platform::GoogleSignInResult& ended) {
            const std::scoped_lock held(lock);
            EXPECT_FALSE(result) << "a sign-in ends once";
            result = ended;
        };
    }

    const QUrl accounts{standIn.settings["GoogleAccountsUrl"].toString()};
    const platform::GoogleSignInOptions options{.webClientId = "pimora-test"};
    std::mutex lock;
    std::optional<platform::GoogleSignInResult> result;
};

TEST_F(GoogleLocalPicker, HandsBackThePickedAccountWithATokenOrTheCancel)
{
    platform::LocalGoogleSignIn google(accounts);
    const standin::GoogleAccount mina = standin::GoogleAccounts().at(2);

    google.SignIn(options, Done());
    QQuickItem* picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->property("accounts").toList().size(), int(standin::GoogleAccounts().size()));
    QMetaObject::invokeMethod(picker, "picked", Q_ARG(QString, mina.email));
    auto signedIn = Result();
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->outcome, Outcome::SignedIn);
    EXPECT_EQ(signedIn->account.givenName, mina.givenName);
    EXPECT_EQ(signedIn->account.email, mina.email);
    EXPECT_FALSE(signedIn->account.idToken.isEmpty());
    EXPECT_EQ(Picker(), nullptr);

    google.SignIn(options, Done());
    picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->property("accounts").toList().first().toMap().value("email"), mina.email)
        << "the account signed in comes first";
    QMetaObject::invokeMethod(picker, "cancelled");
    const auto cancelled = Result();
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->outcome, Outcome::Cancelled);
}

TEST_F(GoogleLocalPicker, FailsWithAStatusWhenTheAccountsCannotBeHad)
{
    const struct {
        QUrl url;
        // An empty address must end with status 6 and an unknown page with status 8, and neither
        // may leave a window open.
        int status;
    } cases[] = {{{}, 6}, {QUrl(standIn.web.Url("/nowhere")), 8}};
    for (const auto& [url, status] : cases) {
        platform::LocalGoogleSignIn google(url);
        google.SignIn(options, Done());
        const auto failed = Result();
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->outcome, Outcome::Failed);
        ASSERT_EQ(failed->errors.size(), 1u);
        EXPECT_EQ(failed->errors[0].status, status);
        EXPECT_EQ(Picker(), nullptr);
    }
}

} // namespace
