#pragma once

#include "engine/Publication.h"
#include "platform/Failure.h"

#include <QJsonObject>
#include <QStringList>

namespace platform {

// The build's settings. assets/settings/settings.json names every one, and its default there fixes its type: a text,
// a list of texts, a whole number or a flag.
class Settings {
public:
    static inline Settings* Instance;

    // The JSON object in a settings file. Throws Failure when the file is missing or malformed.
    static QJsonObject ReadOverrides(const QString& path);

    // Throws Failure when an override has the wrong type. One that names no setting is ignored with a warning.
    explicit Settings(const QJsonObject& overrides = {});

    QString GetString(const QString& name) const;
    QStringList GetStringList(const QString& name) const;
    int GetInt(const QString& name) const;
    bool GetBool(const QString& name) const;

private:
    QJsonValue Value(const QString& name, QJsonValue::Type type) const;

    QJsonObject m_values;
    Publication<Settings> m_publication{Instance, this};
};

} // namespace platform
