#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the registration pages show and what the player has typed there: the phone page, the code page, the user-name
// page and the nickname page. The own profile window decides; the pages' views bind to these.
class RegistrationForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the own profile window")
    Q_PROPERTY(QString phoneInput MEMBER phoneInput NOTIFY changed)
    Q_PROPERTY(QString otpInput MEMBER otpInput NOTIFY changed)
    Q_PROPERTY(QString userInput MEMBER userInput NOTIFY changed)
    Q_PROPERTY(QString passInput MEMBER passInput NOTIFY changed)
    Q_PROPERTY(QString inviteCodeInput MEMBER inviteCodeInput NOTIFY changed)
    Q_PROPERTY(QString nicknameInput MEMBER nicknameInput NOTIFY changed)
    Q_PROPERTY(QString inviteCodeInOtpInput MEMBER inviteCodeInOtpInput NOTIFY changed)
    Q_PROPERTY(bool resendOtpBtnShown MEMBER resendOtpBtnShown NOTIFY changed)
    Q_PROPERTY(QString resentTimerText MEMBER resentTimerText NOTIFY changed)
    Q_PROPERTY(bool submitOtpBtnShown MEMBER submitOtpBtnShown NOTIFY changed)
    Q_PROPERTY(bool cancelAutofillTextShown MEMBER cancelAutofillTextShown NOTIFY changed)
    Q_PROPERTY(QString codeSentTo MEMBER codeSentTo NOTIFY changed)
    Q_PROPERTY(bool userPassShown MEMBER userPassShown NOTIFY changed)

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

    QString phoneInput;
    QString otpInput;
    QString userInput;
    QString passInput;
    QString inviteCodeInput;
    QString nicknameInput;
    QString inviteCodeInOtpInput;
    bool resendOtpBtnShown = true;
    QString resentTimerText;
    bool submitOtpBtnShown = true;
    bool cancelAutofillTextShown = true;
    QString codeSentTo;         // the number in the code page's title
    bool userPassShown = false; // registration by user name is on

signals:
    void changed();
};
