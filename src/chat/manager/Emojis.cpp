// Emoji typed on the keyboard never reach a chat: they go as stickers of the emoji packs, which every client draws the
// same. Digits, # and * are emoji too by Unicode's reckoning, so only the pictographs count, with what can follow
// them; the zero-width non-joiner that Persian words need is no part of any.

#include "chat/manager/ChatManager.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& EmojiPattern()
{
    // One emoji: a pictograph with its presentation selector or skin tone, or a skin tone on its own.
    static const QString single = QStringLiteral(
        "(?:\\p{Extended_Pictographic}|[\\x{1F3FB}-\\x{1F3FF}])\\x{FE0F}?[\\x{1F3FB}-\\x{1F3FF}]?\\x{FE0F}?");
    static const QRegularExpression pattern(
        QStringLiteral("[0-9#*]\\x{FE0F}?\\x{20E3}"                    // keycaps
                       "|\\x{1F3F4}[\\x{E0020}-\\x{E007E}]+\\x{E007F}" // flags of regions
                       "|[\\x{1F1E6}-\\x{1F1FF}]{1,2}"                 // flags of countries
                       "|%1(?:\\x{200D}%1)*")                          // people, families and the like
            .arg(single));
    return pattern;
}

} // namespace

QString ChatManager::ReplaceEmojis(const QString& text)
{
    QString replaced = text;
    return replaced.replace(EmojiPattern(), QStringLiteral("☒"));
}
