/*
 * Carries one toast's text to its QML view, while SlidingNotice supplies the movement that
 * SnackbarManager starts and ends.
 */
#pragma once

#include "shell/notices/SlidingNotice.h"

namespace Tellmark::Quillon::Snackbar {

// One toast.
class SnackbarItem : public SlidingNotice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by SnackbarManager")
    Q_PROPERTY(QString content READ Content NOTIFY contentChanged)

public:
    QString Content() const { return m_content; }
    void SetContent(const QString& content)
    {
        m_content = content;
        // Emitted on each call, even when the text is the same as before.
        emit contentChanged();
    }

signals:
    void contentChanged();

private:
    QString m_content;
};

} // namespace Tellmark::Quillon::Snackbar

using Tellmark::Quillon::Snackbar::SnackbarItem;
