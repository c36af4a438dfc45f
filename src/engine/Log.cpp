/*
 * Prints each line that passes the filter on the calling thread, then raises it for subscribers on
 * the application's thread: at once if that is the calling one, queued otherwise. With no
 * application, the line is only printed.
 */
#include "engine/Log.h"
#include "engine/LogFilter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

// Indexed by LogType, so the order must follow that enum's numbers.
constexpr std::array Prefixes{"error: ", "assertion: ", "warning: ", "", "exception: "};

std::atomic<LogType> filter = LogType::Log;

void Report(const LogLine& line)
{
    // A subscriber that logs must not be handed its own lines for ever.
    static bool reporting = false;
    if (reporting)
        return;
    const QScopedValueRollback guard(reporting, true);
    Log::MessageReceived.Raise(line);
}

} // namespace

void Log::Exception(const std::exception& exception, Where where)
{
    Write(LogType::Exception, QString::fromUtf8(exception.what()), where);
}

void Log::Exception(const std::exception_ptr& exception, Where where)
{
    try {
        // Rethrowing gets at the exception's type; the pointer must not be null.
        std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Exception(known, where);
    } catch (...) {
        // Only its type tells anything of it.
        const std::type_info* type = abi::__cxa_current_exception_type();
        // The demangled name comes from malloc, hence free; on failure it is null and the raw name
        // is used.
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(type->name(), nullptr, nullptr, nullptr), &std::free);
        Write(LogType::Exception, QString("a thrown %1").arg(name ? name.get() : type->name()), where);
    }
}

void Log::SetFilter(LogType mildest)
{
    filter = mildest;
}

bool LogWrites(LogType type)
{
    // Lower numbers are graver: a filter of Warning (2) passes Assert (1) but stops Log (3).
    // Exception (4) would fail the comparison, so it is tested apart.
    return type == LogType::Exception || type <= filter;
}

void Log::Write(LogType type, const QString& text, Where where)
{
    if (!LogWrites(type))
        return;

    std::fprintf(stderr, "%s%s\n", Prefixes.at(static_cast<std::size_t>(type)), qUtf8Printable(text));

    if (auto* application = QCoreApplication::instance()) {
        const QString trace
            = QString("%1 (at %2:%3)")
                  .arg(where.function_name(), QFileInfo(where.file_name()).fileName(), QString::number(where.line()));
        QMetaObject::invokeMethod(application, [line = LogLine{text, trace, type}] { Report(line); });
    }
}
