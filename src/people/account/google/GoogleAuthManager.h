#pragma once

#include "engine/Publication.h"
#include "platform/google/GoogleSignIn.h"

#include <QObject>

#include <functional>
#include <memory>

// The app's side of the device's Google sign-in: it asks the player to pick a Google account, and hands back the
// account's given name, e-mail address and identity token, or an error code:
//
//     4000 + status   the facility reported a sign-in error with that status (4002 cancelled, 4008 network error, ...)
//     101             the sign-in failed without a reported error
//     102             the player cancelled
//
// The facility may report on any thread; this hands its result to the main thread before either callback runs.
class GoogleAuthManager : public QObject {
public:
    using OnSignInSucceeded
        = std::function<void(const QString& givenName, const QString& email, const QString& idToken)>;
    using OnSignInFailed = std::function<void(int errorCode)>;

    static inline GoogleAuthManager* instance = nullptr;

    static constexpr int StatusCodeBase = 4000;
    static constexpr int UnexpectedFailure = 101;
    static constexpr int Cancelled = 102;

    // The web client identifier is the build's setting "GoogleWebClientId".
    explicit GoogleAuthManager(QObject* parent = nullptr);
    ~GoogleAuthManager() override;

    // A sign-in started while another runs takes its place: the first one's callbacks are never called.
    void SignInWithGoogle(OnSignInSucceeded onSignInSucceeded, OnSignInFailed onSignInFailed);
    void SignOutFromGoogle();

    // Turns the facility's result into exactly one of the callbacks. A callback that is not set is skipped.
    void OnAuthenticationFinished(const platform::GoogleSignInResult& result);

    static QString StatusName(int status);

    const QString webClientId;
    const platform::GoogleSignInOptions configuration;

private:
    struct Relay;

    OnSignInSucceeded onSignInSucceeded;
    OnSignInFailed onSignInFailed;
    std::shared_ptr<Relay> m_relay;
    Publication<GoogleAuthManager> m_publication{instance, this};
};
