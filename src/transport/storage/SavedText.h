#pragma once

#include <QByteArray>
#include <QString>

// The form of every saved file: a fixed header, one text after its length, and an end mark.
namespace SavedText {

QByteArray Wrap(const QString& text);
// Throws std::runtime_error for any other content.
QString Unwrap(QByteArrayView record);

} // namespace SavedText
