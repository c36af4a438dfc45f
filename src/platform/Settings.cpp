/*
 * Holds the defaults from a JSON resource in the program, with overrides laid over them by name. A
 * default also fixes the type that its override must have, and a mismatch throws Failure before
 * any value is replaced. The getters share Value, where a wrong name or type is a programming
 * error and throws std::logic_error instead.
 */
#include "platform/Settings.h"

#include "engine/Log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace platform {
namespace {

QJsonObject ReadObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QString("cannot read the settings file %1: %2").arg(path, file.errorString()));

    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        throw Failure(QString("the settings file %1 is not JSON: %2 at byte %3")
                          .arg(path, error.errorString(), QString::number(error.offset)));
    }
    if (!document.isObject())
        throw Failure(QString("the settings file %1 must hold a JSON object").arg(path));
    return document.object();
}

QJsonObject Defaults()
{
    return ReadObject(":/assets/settings/settings.json");
}

// Empty for a value that no setting can have.
QString KindOf(const QJsonValue& value)
{
    if (value.isString())
        return "a text";
    if (value.isBool())
        return "true or false";
    // JSON has a single number type. 3 and 3.0 are whole; for 2.5 toInt gives 0, which differs, so
    // it has no kind.
    if (value.isDouble() && value.toInt() == value.toDouble())
        return "a whole number";

    const QJsonArray items = value.toArray();
    // isArray is needed because toArray gives an empty list for other values, and all_of holds for
    // an empty list.
    if (value.isArray() && std::all_of(items.begin(), items.end(), [](const auto& item) { return item.isString(); }))
        return "a list of texts";
    return {};
}

void CheckTypes(const QJsonObject& overrides, const QJsonObject& defaults, const QString& source)
{
    for (const QString& name : overrides.keys()) {
        // Unknown names pass, and the constructor warns of them. A null has no kind, so it cannot
        // replace a default that has one.
        if (defaults.contains(name) && KindOf(overrides[name]) != KindOf(defaults[name]))
            throw Failure(QString("%1 in %2 must be %3").arg(name, source, KindOf(defaults[name])));
    }
}

} // namespace

QJsonObject Settings::ReadOverrides(const QString& path)
{
    const QJsonObject overrides = ReadObject(path);
    // The constructor checks again, but only here can the complaint name the file.
    CheckTypes(overrides, Defaults(), "the settings file " + path);
    return overrides;
}

Settings::Settings(const QJsonObject& overrides)
    : m_values(Defaults())
{
    CheckTypes(overrides, m_values, "the settings");
    for (const QString& name : overrides.keys()) {
        // Without this test, the assignment would add a setting that has no default.
        if (m_values.contains(name))
            m_values[name] = overrides[name];
        else
            Log::Warning(QString("There is no setting named %1").arg(name));
    }
}

QString Settings::GetString(const QString& name) const
{
    return Value(name, QJsonValue::String).toString();
}

QStringList Settings::GetStringList(const QString& name) const
{
    return Value(name, QJsonValue::Array).toVariant().toStringList();
}

int Settings::GetInt(const QString& name) const
{
    return Value(name, QJsonValue::Double).toInt();
}

bool Settings::GetBool(const QString& name) const
{
    return Value(name, QJsonValue::Bool).toBool();
}

QJsonValue Settings::Value(const QString& name, QJsonValue::Type type) const
{
    // A missing name gives an undefined value, which matches none of the types that the getters
    // ask for.
    const QJsonValue value = m_values.value(name);
    if (value.type() != type)
        throw std::logic_error("settings.json has no default of the type asked for " + name.toStdString());
    return value;
}

} // namespace platform
