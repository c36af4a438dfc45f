#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace platform {

// What a page tells the app by navigating to an address such as native://GameClosed?Reason=1&Score=40.
struct PageMessage {
    // The scheme that game pages use, from the settings.
    static QString GameScheme();

    // Nothing when the text has no scheme. Path and keys keep their case, and keys and values are percent-decoded.
    static std::optional<PageMessage> Parse(const QString& text);

    // The first argument of this name.
    std::optional<QString> Arg(const QString& key) const;

    QString scheme;
    QString path;
    QList<std::pair<QString, QString>> args; // in the page's order
    QString rawMessage;
};

} // namespace platform
