#pragma once

#include "codec/Wire.h"
#include "engine/Log.h"
#include "engine/Publication.h"
#include "engine/SceneObject.h"

// Keeps the latest lines of the log from run to run, for a player who writes to support to send along.
class ErrorCatcher : public SceneObject {
public:
    struct Logs {
        Text condition;
        Text stackTrace;
        int type{}; // a LogType
        DateTime dateTime;
        int count{};

        JSON_FIELDS(Logs, condition, stackTrace, type, dateTime, count)
    };

    // Each list has its oldest entry first.
    struct LogInfo {
        DateTime dateModified; // when the record was begun
        List<Logs> allLogs = List<Logs>::Empty();
        List<Logs> infoLogs = List<Logs>::Empty();
        List<Logs> errorLogs = List<Logs>::Empty();
        List<Logs> technicalLogs = List<Logs>::Empty();

        JSON_FIELDS(LogInfo, dateModified, allLogs, infoLogs, errorLogs, technicalLogs)
    };

    static inline ErrorCatcher* instance = nullptr;

    // In the data folder.
    static inline const QString SavedDataFileName = QStringLiteral("logs.txt");

    // Of each list. One that is already longer stops growing, but does not shrink.
    int MaxLogCount = 50;

    void AddTechnicalLog(const QString& text);

    // The JSON text that was saved. Throws when it could not be.
    QString SaveAndGetLog() const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void logMessageReceived(const LogLine& line);
    void Append(List<Logs>& list, const Logs& entry) const;
    void ApplyCap(List<Logs>& list) const;
    void Save() const;

    LogInfo logs;
    Publication<ErrorCatcher> m_publication{instance, this};
};
