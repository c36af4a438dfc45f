#pragma once

#include <QString>

// The chat's own log lines, which can be switched off apart from the rest.
struct ChatLog {
    static inline bool logChat = true;

    static void Info(const QString& text);
};
