/*
 * Runs a sign-in in steps: fetch the list of accounts, show it in a window, then fetch the picked
 * account with its token. Each step is started by the callback or signal of the one before.
 * Success, failure and cancelling all end in Finish, which closes the window and uses up m_done,
 * the one completion that is waiting.
 */
#include "platform/google/LocalGoogleSignIn.h"

#include "platform/Http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QThreadPool>
#include <QUrlQuery>

namespace platform {
namespace {

constexpr int DeveloperError = 6;
constexpr int NetworkError = 8;
constexpr int InvalidAccount = 4;

} // namespace

LocalGoogleSignIn::LocalGoogleSignIn(QUrl accountsUrl)
    : m_accountsUrl(std::move(accountsUrl))
{
}

LocalGoogleSignIn::~LocalGoogleSignIn()
{
    // The window has no parent to delete it. The QPointer is null if it has already gone.
    delete m_picker;
}

void LocalGoogleSignIn::SignIn(const GoogleSignInOptions& options, Completion done)
{
    // The earlier caller gets its answer before its completion is overwritten.
    if (m_done)
        Finish({.outcome = GoogleSignInResult::Outcome::Cancelled});
    m_done = std::move(done);
    if (!m_accountsUrl.isValid() || m_accountsUrl.isEmpty() || options.webClientId.isEmpty()) {
        Fail(DeveloperError, "No Google project is set up for this build");
        return;
    }
    Http::Instance->Get(m_accountsUrl, this, [this](const HttpResponse& response) {
        if (!response.Succeeded())
            Fail(NetworkError, response.error);
        else
            ShowPicker(response.body);
    });
}

void LocalGoogleSignIn::SignOut()
{
    // Only the order of the next picker depends on this address.
    m_signedIn.clear();
}

void LocalGoogleSignIn::ShowPicker(const QByteArray& accounts)
{
    QVariantList offered;
    for (const QJsonValue account : QJsonDocument::fromJson(accounts).array()) {
        QVariantMap entry = account.toObject().toVariantMap();
        if (entry.value("email").toString() == m_signedIn)
            offered.prepend(entry);
        else
            offered.append(entry);
    }

    // The pointer is about to be replaced, and an earlier window would stay open with nothing left
    // to close it.
    ClosePicker();
    m_picker = new QQuickView;
    m_picker->setTitle("Google");
    m_picker->setResizeMode(QQuickView::SizeViewToRootObject);
    m_picker->setInitialProperties({{"accounts", offered}});
    m_picker->setSource(QUrl("qrc:/platform/google/AccountPicker.qml"));
    QQuickItem* sheet = m_picker->rootObject();
    if (!sheet) {
        Fail(DeveloperError, "The account picker cannot be shown");
        return;
    }
    // Connected by name, since QQuickItem has no such signals to point to.
    connect(sheet, SIGNAL(picked(QString)), this, SLOT(OnPicked(QString)));
    connect(sheet, SIGNAL(cancelled()), this, SLOT(OnCancelled()));
    // Closing the window by its frame counts as cancelling.
    connect(m_picker, SIGNAL(closing(QQuickCloseEvent*)), this, SLOT(OnCancelled()));
    m_picker->show();
}

void LocalGoogleSignIn::OnCancelled()
{
    Finish({.outcome = GoogleSignInResult::Outcome::Cancelled});
}

void LocalGoogleSignIn::OnPicked(const QString& email)
{
    // Closed before the request goes out, so that the window cannot cancel the sign-in while the
    // answer is awaited.
    ClosePicker();
    QUrl url = m_accountsUrl;
    // This replaces any query that the configured address already has.
    url.setQuery(QUrlQuery{{"email", email}});
    Http::Instance->Get(url, this, [this](const HttpResponse& response) {
        // Tested ahead of the general failure, so that an unknown account is not reported as a
        // network error.
        if (response.status == 404) {
            Fail(InvalidAccount, "The account is unknown");
            return;
        }
        if (!response.Succeeded()) {
            Fail(NetworkError, response.error);
            return;
        }
        const QJsonObject account = QJsonDocument::fromJson(response.body).object();
        m_signedIn = account.value("email").toString();
        Finish({.outcome = GoogleSignInResult::Outcome::SignedIn,
                .account = {.givenName = account.value("givenName").toString(),
                            .email = m_signedIn,
                            .idToken = account.value("idToken").toString()}});
    });
}

void LocalGoogleSignIn::ClosePicker()
{
    if (!m_picker)
        return;
    // Disconnected first, because a late signal from this window would end the sign-in, or the
    // next one, as cancelled.
    m_picker->disconnect(this);
    m_picker->rootObject()->disconnect(this);
    // This can run inside a signal of the window or its sheet, where deleting it at once would
    // pull the sender away.
    m_picker->deleteLater();
}

void LocalGoogleSignIn::Fail(int status, const QString& message)
{
    // The outcome is left at its default, which is Failed.
    Finish({.errors = {{.status = status, .message = message}}});
}

// A phone's facility reports on a thread of its own, and so does this one.
void LocalGoogleSignIn::Finish(const GoogleSignInResult& result)
{
    ClosePicker();
    // Taking m_done out leaves it empty, so a second Finish calls nothing. The result is captured
    // by copy because the completion runs after this method may have returned.
    if (Completion done = std::exchange(m_done, {}))
        QThreadPool::globalInstance()->start([done = std::move(done), result] { done(result); });
}

} // namespace platform
