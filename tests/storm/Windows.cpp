// The app's windows, as moc recorded them while the libraries built.

#include "Storm.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <stdexcept>

std::set<QString> AppWindows()
{
    // Each class that moc read, by its qualified name, and the first class that it derives from.
    std::map<QString, QString> bases;
    for (const QString& path : QString(PIMORA_CLASS_LISTS).split(',', Qt::SkipEmptyParts)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot read the class list " + path.toStdString());
        for (const QJsonValue& header : QJsonDocument::fromJson(file.readAll()).array()) {
            for (const QJsonValue& entry : header["classes"].toArray()) {
                const QJsonArray supers = entry["superClasses"].toArray();
                bases[entry["qualifiedClassName"].toString()]
                    = supers.isEmpty() ? QString() : supers[0]["name"].toString();
            }
        }
    }
    const auto isWindow = [&bases](QString name) {
        for (int depth = 0; depth < 32 && bases.contains(name); ++depth) {
            name = bases.at(name);
            if (name == "UI_WindowBase")
                return true;
        }
        return false;
    };
    std::set<QString> windows, inherited;
    for (const auto& [name, base] : bases) {
        if (isWindow(name)) {
            windows.insert(name);
            inherited.insert(base);
        }
    }
    // A window that another derives from, such as the profile's pages' common base, is not one of its own.
    for (const QString& base : inherited)
        windows.erase(base);
    if (windows.empty())
        throw std::runtime_error("The class lists name no window");
    return windows;
}
