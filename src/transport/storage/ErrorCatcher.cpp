#include "transport/storage/ErrorCatcher.h"

#include "engine/Clock.h"
#include "platform/Lifecycle.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace {

DateTime Now()
{
    return DateTime::From(Clock::Instance->LocalNow());
}

ErrorCatcher::Logs NewEntry(const QString& text, LogType type, const QString& stackTrace = "")
{
    return {.condition = text, .stackTrace = stackTrace, .type = int(type), .dateTime = Now(), .count = 1};
}

bool Repeats(const ErrorCatcher::Logs& entry, const ErrorCatcher::Logs& earlier)
{
    return entry.condition == earlier.condition && entry.stackTrace == earlier.stackTrace;
}

} // namespace

void ErrorCatcher::OnCreated()
{
    using platform::Lifecycle;
    connect(Lifecycle::Instance, &Lifecycle::FocusChanged, this, [this](bool hasFocus) {
        if (!hasFocus)
            Save();
    });
    connect(Lifecycle::Instance, &Lifecycle::PauseChanged, this, [this](bool isPaused) {
        AddTechnicalLog(isPaused ? "Game Paused." : "Game Resumed.");
        if (isPaused)
            Save();
    });
    connect(Lifecycle::Instance, &Lifecycle::Quitting, this, [this] { AddTechnicalLog("Game Closed."); });
}

void ErrorCatcher::OnActivated()
{
    const auto saved = DataPersistanceUtility::LoadData<Record<LogInfo>>(SavedDataFileName, false);
    logs = saved ? *saved : LogInfo{.dateModified = Now()};
    Log::MessageReceived.Subscribe(this, &ErrorCatcher::logMessageReceived);
    AddTechnicalLog("Game Opened.");
}

void ErrorCatcher::OnDeactivated()
{
    Log::MessageReceived.Unsubscribe(this);
}

void ErrorCatcher::AddTechnicalLog(const QString& text)
{
    Append(logs.technicalLogs, NewEntry(text, LogType::Log));
}

QString ErrorCatcher::SaveAndGetLog() const
{
    return DataPersistanceUtility::SaveData(logs, SavedDataFileName, false);
}

void ErrorCatcher::logMessageReceived(const LogLine& line)
{
    if (line.type == LogType::Log) {
        const Logs entry = NewEntry(line.text, line.type);
        Append(logs.allLogs, entry);
        Append(logs.infoLogs, entry);
    } else if (line.type == LogType::Error || line.type == LogType::Exception) {
        const Logs entry = NewEntry(line.text, line.type, line.stackTrace);
        Append(logs.allLogs, entry);

        std::vector<Logs>& errors = logs.errorLogs.Edit();
        if (!errors.empty() && Repeats(entry, errors.back()))
            ++errors.back().count;
        else
            errors.push_back(entry);
        ApplyCap(logs.errorLogs);
    }
}

void ErrorCatcher::Append(List<Logs>& list, const Logs& entry) const
{
    list.Edit().push_back(entry);
    ApplyCap(list);
}

void ErrorCatcher::ApplyCap(List<Logs>& list) const
{
    std::vector<Logs>& entries = list.Edit();
    if (std::ssize(entries) > MaxLogCount)
        entries.erase(entries.begin());
}

// For signals, through which nothing may be thrown.
void ErrorCatcher::Save() const
{
    try {
        SaveAndGetLog();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}
