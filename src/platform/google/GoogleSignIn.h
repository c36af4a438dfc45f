#pragma once

#include "engine/Publication.h"

#include <QString>

#include <functional>
#include <vector>

namespace platform {

// What the app asks of a Google sign-in.
struct GoogleSignInOptions {
    QString webClientId; // the app's project at Google
    bool requestEmail = true;
    bool requestIdToken = true;
    bool gameSignIn = false;
};

// The Google account that the player picked. The address and the token are credentials: keep them out of the log.
struct GoogleAccount {
    QString givenName;
    QString email;
    QString idToken;
};

// A sign-in error that the facility reports, with its status: -1 success from a cached sign-in, 0 success, 1 service
// not connected, 2 cancelled, 3 interrupted, 4 invalid account, 5 time-out, 6 developer error, 7 internal error,
// 8 network error, 9 other error.
struct GoogleSignInError {
    int status{};
    QString message;
};

// How one sign-in ended.
struct GoogleSignInResult {
    enum class Outcome { SignedIn, Failed, Cancelled };

    Outcome outcome = Outcome::Failed;
    GoogleAccount account;                 // when signed in
    std::vector<GoogleSignInError> errors; // when failed, first the one that counts; may be empty
    QString failure;                       // when failed without an error of the facility
};

// The device's Google sign-in: it asks the player to pick an account.
class GoogleSignIn {
public:
    using Completion = std::function<void(const GoogleSignInResult&)>;

    static inline GoogleSignIn* Instance;

    virtual ~GoogleSignIn() = default;

    // Ends in exactly one call of done, which may come on any thread. A sign-in started while another runs ends the
    // first as cancelled.
    virtual void SignIn(const GoogleSignInOptions& options, Completion done) = 0;
    virtual void SignOut() = 0;

private:
    Publication<GoogleSignIn> m_publication{Instance, this};
};

} // namespace platform
