#pragma once

#include "engine/Publication.h"
#include "ui/text/LocalizationSettings.h"

#include <QObject>
#include <QQmlEngine>

namespace platform {
class Preferences;
}

namespace Tolvane {

// The text table and the current language. The table is read once for the process; the language belongs to the
// running app's instance, through which views and the shell also learn of a switch.
class LocalizationManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool rtl READ IsRightToLeft NOTIFY languageIndexChanged)
    Q_PROPERTY(QString fontFamily READ FontFamily NOTIFY languageIndexChanged)

public:
    static constexpr int English = 0;
    static constexpr int Persian = 1;

    static inline LocalizationManager* Instance;

    explicit LocalizationManager(platform::Preferences& preferences);
    static LocalizationManager* create(QQmlEngine*, QJSEngine*);

    static const LocalizationSettings& Settings();
    // The texts are not read again: they are the ones that `settings` carries.
    static void SetSettings(LocalizationSettings settings);

    // The table's text as it is written, or "" for a missing key. Texts::Get gives it ready to show.
    static QString GetLocalizedValue(const QString& key);
    static QString GetLocalizedValue(const QString& key, int languageIndex);

    static int CurrentLanguageIndex();
    static void SetCurrentLanguageIndex(int index);
    static void ChangeLanguage(int index);

    // An index that names no language counts as the first.
    static const LanguageProperties& Language(int index = CurrentLanguageIndex());
    static TextDirection CurrentLangDirection() { return Language().Direction; }
    static bool IsRightToLeft() { return CurrentLangDirection() == TextDirection::RTL; }
    static QString GetLocalizedName() { return Language().LocalizedName; }
    static QString FontFamily() { return Language().FontAsset; }

signals:
    void languageIndexChanged();
    // Raised by ChangeLanguage once every binding has followed, for logic that holds texts of its own.
    void LanguageChanged();

private:
    platform::Preferences& m_preferences;
    int _currentLanguageIndex;
    Publication<LocalizationManager> m_publication{Instance, this};
};

} // namespace Tolvane

using Tolvane::LocalizationManager;
