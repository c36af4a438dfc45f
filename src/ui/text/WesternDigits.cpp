/*
 * Rewrites Persian and Arabic digits as 0 to 9 and leaves other characters unchanged.
 */
#include "ui/text/WesternDigits.h"

#include <array>

namespace {

constexpr std::array<char16_t, 2> OtherZeros{u'\u06F0', u'\u0660'}; // Persian, Arabic

} // namespace

QString WesternDigits(QString typed)
{
    for (QChar& c : typed) {
        for (const char16_t zero : OtherZeros) {
            // U+06F5 lies 5 above its zero, so it becomes '5'.
            if (c.unicode() >= zero && c.unicode() <= zero + 9)
                c = QChar(u'0' + (c.unicode() - zero));
        }
    }
    return typed;
}
