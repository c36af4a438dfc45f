/*
 * Runs a Google sign-in and turns its result into a success or failure callback. The result passes
 * through a relay shared with the completion, which queues it to the manager's own thread, where
 * the outcome is sorted and the stored callbacks are called. A lock in the relay guards its
 * pointer to the manager, which is cleared when the manager is destroyed or a new sign-in begins.
 */
#include "people/account/google/GoogleAuthManager.h"

#include "engine/Log.h"
#include "engine/PendingWork.h"
#include "platform/Settings.h"

#include <mutex>

// What a completion from another thread reaches the manager through. It outlives the manager, and knows when the
// manager is gone; a sign-in that finishes after that is dropped.
struct GoogleAuthManager::Relay {
    std::mutex lock;
    GoogleAuthManager* manager = nullptr;

    void Deliver(const platform::GoogleSignInResult& result)
    {
        // The lock is held until the call is queued, so the manager cannot finish its destructor
        // between the null test and the use of the pointer.
        const std::scoped_lock held(lock);
        if (manager)
            QMetaObject::invokeMethod(
                manager,
                [manager = manager, result, pending = PendingWork()] { manager->OnAuthenticationFinished(result); },
                Qt::QueuedConnection);
    }
};

namespace {

platform::GoogleSignInOptions ConfigurationFor(const QString& webClientId)
{
    // The e-mail address and identity token are requested because the success callback hands both
    // on.
    return {.webClientId = webClientId, .requestEmail = true, .requestIdToken = true, .gameSignIn = false};
}

} // namespace

// The settings must exist before this runs. The configuration is built from the client identifier,
// so that member must stay declared first in the class: members are initialised in order of
// declaration.
GoogleAuthManager::GoogleAuthManager(QObject* parent)
    : QObject(parent)
    , webClientId(platform::Settings::Instance->GetString("GoogleWebClientId"))
    , configuration(ConfigurationFor(webClientId))
    , m_relay(std::make_shared<Relay>())
{
    m_relay->manager = this;
}

GoogleAuthManager::~GoogleAuthManager()
{
    // Waits for a delivery in progress, then makes later ones find no manager.
    const std::scoped_lock held(m_relay->lock);
    m_relay->manager = nullptr;
}

void GoogleAuthManager::SignInWithGoogle(OnSignInSucceeded succeeded, OnSignInFailed failed)
{
    onSignInSucceeded = std::move(succeeded);
    onSignInFailed = std::move(failed);
    Log::Info("Calling SignIn");

    // Each sign-in gets a relay of its own, so that a late answer to an earlier one cannot reach the new callbacks.
    {
        const std::scoped_lock held(m_relay->lock);
        m_relay->manager = nullptr;
    }
    m_relay = std::make_shared<Relay>();
    // No lock is needed yet, as no completion holds the new relay. The pointer must be set before
    // the sign-in starts, because the answer may come at once.
    m_relay->manager = this;
    platform::GoogleSignIn::Instance->SignIn(
        configuration, [relay = m_relay](const platform::GoogleSignInResult& result) { relay->Deliver(result); });
}

void GoogleAuthManager::SignOutFromGoogle()
{
    // Leaves the relay and the stored callbacks alone, so a sign-in still running can report
    // afterwards.
    Log::Info("Calling SignOut");
    platform::GoogleSignIn::Instance->SignOut();
}

void GoogleAuthManager::OnAuthenticationFinished(const platform::GoogleSignInResult& result)
{
    using Outcome = platform::GoogleSignInResult::Outcome;
    const auto fail = [this](int code) {
        // Calling an empty std::function would throw.
        if (onSignInFailed)
            onSignInFailed(code);
    };

    // Only the first reported error counts. A status of 7 is logged as InternalError and passed on
    // as 4007.
    if (result.outcome == Outcome::Failed && !result.errors.empty()) {
        const platform::GoogleSignInError& error = result.errors.front();
        Log::Info("Got Error: " + StatusName(error.status) + " " + error.message);
        fail(StatusCodeBase + error.status);
    } else if (result.outcome == Outcome::Failed) {
        Log::Info("Got Unexpected Exception?!?" + result.failure);
        fail(UnexpectedFailure);
    } else if (result.outcome == Outcome::Cancelled) {
        Log::Info("Canceled");
        fail(Cancelled);
    } else {
        // Reached by any outcome other than failure or cancellation.
        Log::Info("Signed in with Google");
        if (onSignInSucceeded)
            onSignInSucceeded(result.account.givenName, result.account.email, result.account.idToken);
    }
}

QString GoogleAuthManager::StatusName(int status)
{
    static const std::map<int, QString> names{
        {-1, "SuccessCache"},  {0, "Success"}, {1, "ServiceNotConnected"}, {2, "Canceled"},      {3, "Interrupted"},
        {4, "InvalidAccount"}, {5, "Timeout"}, {6, "DeveloperError"},      {7, "InternalError"}, {8, "NetworkError"},
        {9, "Error"},
    };
    // A status outside the table is shown as its number, so 12 gives "12".
    const auto found = names.find(status);
    return found != names.end() ? found->second : QString::number(status);
}
