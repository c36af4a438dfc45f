#pragma once

#include <QByteArray>
#include <QString>

// Enciphers saved text with Blowfish, under a key that is derived from an identifier made for this installation.
// The form is fixed by the data that devices already hold. Main thread only.
class Encryption {
public:
    // Base64 text.
    static QString Encrypt(const QString& str);
    // Throws std::runtime_error for a text that Encrypt cannot have made.
    static QString Decrypt(const QString& str);

private:
    static QByteArray GetUTF8Bytes(const QString& str) { return str.toUtf8(); }
    static QString GetUTF8String(const QByteArray& data) { return QString::fromUtf8(data.data(), data.size()); }
};
