#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the login pages show and what the player has typed there: login by phone, its code page, login by user name
// and the forgotten-password page. The own profile window decides; the pages' views bind to these.
class LoginForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the own profile window")
    Q_PROPERTY(QString loginPhoneInput MEMBER loginPhoneInput NOTIFY changed)
    Q_PROPERTY(QString loginOtpInput MEMBER loginOtpInput NOTIFY changed)
    Q_PROPERTY(bool loginResendOtpBtnShown MEMBER loginResendOtpBtnShown NOTIFY changed)
    Q_PROPERTY(QString loginResentTimerText MEMBER loginResentTimerText NOTIFY changed)
    Q_PROPERTY(QString loginUserInput MEMBER loginUserInput NOTIFY changed)
    Q_PROPERTY(QString loginPassInput MEMBER loginPassInput NOTIFY changed)
    Q_PROPERTY(QString userInForgetInput MEMBER userInForgetInput NOTIFY changed)
    Q_PROPERTY(QString emailInForgetInput MEMBER emailInForgetInput NOTIFY changed)
    Q_PROPERTY(bool loginUserPassBtnShown MEMBER loginUserPassBtnShown NOTIFY changed)

public:
    using QObject::QObject;

    // Sets a field and tells the views.
    template <class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = std::move(value);
        emit changed();
    }

    QString loginPhoneInput;
    QString loginOtpInput;
    bool loginResendOtpBtnShown = true;
    QString loginResentTimerText;
    QString loginUserInput;
    QString loginPassInput;
    QString userInForgetInput;
    QString emailInForgetInput;
    bool loginUserPassBtnShown = false; // login by user name is on

signals:
    void changed();
};
