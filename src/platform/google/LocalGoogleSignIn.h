#pragma once

#include "platform/google/GoogleSignIn.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QQuickView;

namespace platform {

// A desktop has no Google account of its own. This one offers the accounts that the setting "GoogleAccountsUrl" lists
// in a picker window of its own, as a phone's system sheet would, and asks the same address for the identity token of
// the one picked. Without the setting, every sign-in fails as a developer error.
class LocalGoogleSignIn final : public QObject, public GoogleSignIn {
    Q_OBJECT

public:
    explicit LocalGoogleSignIn(QUrl accountsUrl);
    ~LocalGoogleSignIn() override;

    void SignIn(const GoogleSignInOptions& options, Completion done) override;
    void SignOut() override;

private slots:
    void OnPicked(const QString& email);
    void OnCancelled();

private:
    void ShowPicker(const QByteArray& accounts);
    void ClosePicker();
    void Finish(const GoogleSignInResult& result);
    void Fail(int status, const QString& message);

    QUrl m_accountsUrl;
    Completion m_done;
    QPointer<QQuickView> m_picker;
    QString m_signedIn; // the address of the account signed in, which a new sign-in offers first
};

} // namespace platform
