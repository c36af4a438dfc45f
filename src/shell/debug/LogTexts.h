#pragma once

#include "codec/Values.h"
#include "engine/Log.h"

namespace Utility {

inline void LogInDebugText(const QString& text, Log::Where where = Log::Where::current())
{
    Log::Info(text, where);
}

// {"key": "value","other": "value"}, for reading only: nothing is escaped.
inline QString DictionaryToString(const Map<Text, Text>& dictionary)
{
    QStringList entries;
    for (const auto& [key, value] : dictionary)
        entries << QString(R"("%1": "%2")").arg(key, value);
    return '{' + entries.join(',') + '}';
}

} // namespace Utility
