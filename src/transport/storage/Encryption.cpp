#include "transport/storage/Encryption.h"

#include "platform/Preferences.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QUuid>
#include <nettle/blowfish.h>

#include <algorithm>

namespace {

constexpr qsizetype BlockSize = BLOWFISH_BLOCK_SIZE;
constexpr auto IdentifierKey = "__id__";

// The GUID's first three fields are kept little-endian.
QString NewIdentifier()
{
    QByteArray guid = QUuid::createUuid().toRfc4122();
    for (const auto& [from, to] : {std::pair(0, 4), {4, 6}, {6, 8}})
        std::reverse(guid.begin() + from, guid.begin() + to);
    return QString::fromLatin1(guid.toBase64());
}

QString Identifier(platform::Preferences& preferences)
{
    if (!preferences.HasKey(IdentifierKey)) {
        preferences.SetString(IdentifierKey, NewIdentifier());
        preferences.Save();
    }
    return preferences.GetString(IdentifierKey);
}

// Built once for each run of the app, which is as long as its preferences are open.
const blowfish_ctx& BlowFish()
{
    static blowfish_ctx cipher;
    static QPointer<platform::Preferences> keyedFrom;
    if (keyedFrom != platform::Preferences::Instance) {
        keyedFrom = platform::Preferences::Instance;
        const QByteArray key = QCryptographicHash::hash(Identifier(*keyedFrom).toUtf8(), QCryptographicHash::Sha256);
        blowfish_set_key(&cipher, key.size(), reinterpret_cast<const std::uint8_t*>(key.data()));
    }
    return cipher;
}

qsizetype PaddingFor(const QByteArray& bytes)
{
    return (BlockSize - bytes.size() % BlockSize) % BlockSize;
}

void ExchangeHalves(QByteArray& blocks)
{
    for (char* block = blocks.begin(); block != blocks.end(); block += BlockSize)
        std::swap_ranges(block, block + BlockSize / 2, block + BlockSize / 2);
}

// Saved data has the halves of each block the other way round from standard Blowfish.
QByteArray Transform(QByteArray bytes, decltype(blowfish_encrypt)* direction)
{
    bytes.append(PaddingFor(bytes), '\0');
    ExchangeHalves(bytes);
    auto* blocks = reinterpret_cast<std::uint8_t*>(bytes.data());
    direction(&BlowFish(), bytes.size(), blocks, blocks);
    ExchangeHalves(bytes);
    return bytes;
}

QByteArray FromBase64(QString text)
{
    const QByteArray digits = text.removeIf([](QChar character) { return character.isSpace(); }).toUtf8();
    const auto result = QByteArray::fromBase64Encoding(digits, QByteArray::AbortOnBase64DecodingErrors);
    if (!result || digits.size() % 4 != 0)
        throw std::runtime_error("The enciphered text is not Base64");
    return *result;
}

} // namespace

QString Encryption::Encrypt(const QString& str)
{
    const QByteArray plain = GetUTF8Bytes(str);
    return QString::fromLatin1(Transform(plain, blowfish_encrypt).append(char(PaddingFor(plain))).toBase64());
}

QString Encryption::Decrypt(const QString& str)
{
    const QByteArray bytes = FromBase64(str);
    if (bytes.isEmpty())
        throw std::runtime_error("The enciphered text is empty");

    const qsizetype padding = std::uint8_t(bytes.back());
    const QByteArray plain = Transform(bytes.chopped(1), blowfish_decrypt);
    if (padding > plain.size())
        throw std::runtime_error("The enciphered text has more padding than content");
    return GetUTF8String(plain.chopped(padding));
}
