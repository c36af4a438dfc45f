#pragma once

#include "shell/windows/UI_WindowBase.h"

// Asks for a rating. Full marks lead to the store, and anything less to the support form. It takes no arguments, and
// keeps its stars from one opening to the next.
class Window_Rate : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    Q_PROPERTY(int rate READ Rate NOTIFY changed)
    Q_PROPERTY(int starCount READ StarCount CONSTANT)
    Q_PROPERTY(bool canConfirm READ CanConfirm NOTIFY changed)

public:
    // The preference that is 1 once a rating has been confirmed.
    static inline const QString RatedKey = QStringLiteral("rated");

    Window_Rate()
        : UI_WindowBase(WindowType::Rate, Layer::Popups)
    {
    }

    int Rate() const { return rate; }
    static int StarCount() { return 5; }
    // OK waits for a choice of stars.
    bool CanConfirm() const { return rate > 0; }

    Q_INVOKABLE void SetStarts(int count);
    Q_INVOKABLE void OkButton();

signals:
    void changed();

private:
    static void OpenStorePage();
    void OfferSupport();

    int rate = 0;
};
