#pragma once

#include "engine/Event.h"

#include <QString>

#include <exception>
#include <source_location>

// From the gravest down, but for exceptions, which pass every filter. Saved logs hold these numbers.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogLine {
    QString text;
    QString stackTrace; // where the line was written
    LogType type = LogType::Log;
};

// The app's log, written to standard error. Any thread may write to it.
// Tokens, keys, passwords, e-mail addresses and the device identifier must never be passed in.
class Log {
public:
    using Where = std::source_location;

    static void Info(const QString& text, Where where = Where::current()) { Write(LogType::Log, text, where); }
    static void Warning(const QString& text, Where where = Where::current()) { Write(LogType::Warning, text, where); }
    static void Assertion(const QString& text, Where where = Where::current()) { Write(LogType::Assert, text, where); }
    static void Error(const QString& text, Where where = Where::current()) { Write(LogType::Error, text, where); }
    static void Exception(const std::exception& exception, Where where = Where::current());
    // Any exception, of whatever type, as caught by catch (...).
    static void Exception(const std::exception_ptr& exception, Where where = Where::current());

    // From now on only lines at least this grave are written and reported.
    static void SetFilter(LogType mildest);

    // Raised on the main thread for each line that passes the filter.
    static inline Event<LogLine> MessageReceived;

private:
    static void Write(LogType type, const QString& text, Where where);
};
