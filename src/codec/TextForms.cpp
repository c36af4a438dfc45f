#include "codec/TextForms.h"

namespace wire {

QString TextFromUtf8(std::string_view bytes)
{
    if (bytes.empty())
        return QStringLiteral("");
    // Qt drops the mark, but only where it comes first.
    if (bytes.starts_with("\xef\xbb\xbf"))
        return QString::fromStdString(' ' + std::string(bytes)).sliced(1);
    return QString::fromUtf8(bytes);
}

std::optional<QUuid> ParseGuid(QStringView text)
{
    const QUuid guid = QUuid::fromString(text);
    if (text.compare(guid.toString(QUuid::WithoutBraces), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return guid;
}

} // namespace wire
