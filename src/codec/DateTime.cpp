/*
 * Converts DateTime to and from QDateTime and ISO 8601 text. The tick count stays in UTC
 * throughout; an offset is subtracted when text is read and added back when it is written.
 */
#include "codec/DateTime.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace std::chrono;

namespace wire {

namespace {

constexpr int FractionDigits = 7;

QString ZoneText(std::optional<minutes> offset)
{
    if (!offset)
        return QStringLiteral("Z");
    // The sign is printed separately, so the parts must be positive: -210 minutes becomes 210 and
    // gives -03:30.
    const int total = std::abs(int(offset->count()));
    return QString::asprintf("%c%02d:%02d", offset->count() < 0 ? '-' : '+', total / 60, total % 60);
}

} // namespace

DateTime DateTime::From(const QDateTime& time)
{
    if (!time.isValid())
        return {};
    // Times outside years 1 to 9999 are pulled to the nearest end, in whole milliseconds.
    const milliseconds sinceEpoch = std::clamp(milliseconds(time.toMSecsSinceEpoch()), floor<milliseconds>(-UnixEpoch),
                                               floor<milliseconds>(Latest - UnixEpoch));
    DateTime result{UnixEpoch + sinceEpoch};
    if (time.timeSpec() != Qt::UTC)
        result.utcOffset = duration_cast<minutes>(seconds(time.offsetFromUtc()));
    return result;
}

QDateTime DateTime::ToQDateTime() const
{
    // Rounding down matters before 1970: one tick before the epoch must stay in 23:59:59, or ToIso
    // would join its fraction to the wrong second.
    return QDateTime::fromMSecsSinceEpoch(floor<milliseconds>(sinceYearOne - UnixEpoch).count(), Qt::UTC);
}

std::optional<DateTime> DateTime::FromIso(QStringView text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral(R"((\d{4}-\d\d-\d\d)T(\d\d):(\d\d):(\d\d)(?:\.(\d+))?)"
                                                           R"((?:Z|([+-])([01]\d):([0-5]\d))?)")));
    const QRegularExpressionMatch match = form.match(text.toString());
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date = QDate::fromString(match.capturedView(1), Qt::ISODate);
    const QTime time(number(2), number(3), number(4));
    // Text that does not fit the form also ends here, since its empty captures give no valid date.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    // Padding or cutting to seven digits turns the fraction into ticks: "531" becomes 5310000, and
    // a missing one becomes 0.
    DateTime result = From(QDateTime(date, time, Qt::UTC))
                      + TimeSpan(match.captured(5).leftJustified(FractionDigits, u'0', true).toInt());
    if (match.hasCaptured(6)) {
        result.utcOffset = (hours(number(7)) + minutes(number(8))) * (match.capturedView(6) == u"-" ? -1 : 1);
        // 14:03 at +03:30 is stored as 10:33 UTC.
        result.sinceYearOne -= *result.utcOffset;
    }
    // Checked after the offset, which can push a time near either end out of range.
    if (result.sinceYearOne < TimeSpan::zero() || result.sinceYearOne > Latest)
        return std::nullopt;
    return result;
}

QString DateTime::ToIso() const
{
    const DateTime onTheWall = *this + utcOffset.value_or(minutes::zero());
    QString text = onTheWall.ToQDateTime().toString(Qt::ISODate).chopped(1);
    if (const TimeSpan fraction = onTheWall.sinceYearOne % seconds(1); fraction.count() > 0) {
        // Leading zeros keep the place value: 50000 ticks become 0050000, then .005 once trimmed.
        text += u'.' + QString::number(fraction.count()).rightJustified(FractionDigits, u'0');
        while (text.endsWith(u'0'))
            text.chop(1);
    }
    return text + ZoneText(utcOffset);
}

} // namespace wire
