/*
 * Keeps the settings and texts in one static object, filled on first use, and the current language
 * in the instance. Lookups pass their index through KnownIndex before they touch the list. A
 * switch stores the index, saves it and then signals, so that whoever reads on the signal gets the
 * new language.
 */
#include "ui/text/LocalizationManager.h"

#include "platform/Preferences.h"
#include "ui/text/CSVLoader.h"

#include <QFont>

namespace Tolvane {
namespace {

constexpr auto LanguagePreference = "Language";

LocalizationSettings Initialize()
{
    LocalizationSettings settings = LocalizationSettings::Load(":/assets/text/Settings.json");
    CSVLoader table;
    table.LoadCSV(":/assets/text/Localization.csv");
    table.SeparateFields();
    // The column search is case-sensitive, hence the lower-case name: "Persian" finds a header
    // that contains "persian".
    for (LanguageProperties& language : settings.Languages)
        language.LocalizedTexts = table.GetLocalizedValues(language.Name.toLower());
    return settings;
}

LocalizationSettings& HeldSettings()
{
    static LocalizationSettings settings = Initialize();
    return settings;
}

// Names and chat come in any script, whatever the language, so each language's font falls back on the others'.
void ChainFonts(const QList<LanguageProperties>& languages)
{
    QStringList families;
    for (const LanguageProperties& language : languages)
        families.append(language.FontAsset);
    // Stands last, so that it serves only characters that none of the languages' fonts has.
    families.append("Noto Color Emoji");
    for (const LanguageProperties& language : languages)
        QFont::insertSubstitutions(language.FontAsset, families);
}

// With two languages, 1 stays 1, while 2 and -1 become 0. The list must hold at least one
// language, because Language indexes it with the result.
int KnownIndex(int index)
{
    return index >= 0 && index < HeldSettings().Languages.size() ? index : LocalizationManager::English;
}

} // namespace

// A saved index that names no language becomes English, not the Persian that is passed with the
// preference.
LocalizationManager::LocalizationManager(platform::Preferences& preferences)
    : m_preferences(preferences)
    , _currentLanguageIndex(KnownIndex(preferences.GetInt(LanguagePreference, Persian)))
{
    ChainFonts(Settings().Languages);
}

LocalizationManager* LocalizationManager::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the object that create returns, and delete it along
    // with itself.
    QJSEngine::setObjectOwnership(Instance, QJSEngine::CppOwnership);
    return Instance;
}

const LocalizationSettings& LocalizationManager::Settings()
{
    return HeldSettings();
}

// Replaces the languages and their texts together, so a reference obtained from Language before
// this call must not be used after it.
void LocalizationManager::SetSettings(LocalizationSettings settings)
{
    HeldSettings() = std::move(settings);
}

QString LocalizationManager::GetLocalizedValue(const QString& key)
{
    return GetLocalizedValue(key, CurrentLanguageIndex());
}

QString LocalizationManager::GetLocalizedValue(const QString& key, int languageIndex)
{
    return Language(languageIndex).LocalizedTexts.value(key, QStringLiteral(""));
}

int LocalizationManager::CurrentLanguageIndex()
{
    return Instance ? Instance->_currentLanguageIndex : Persian;
}

void LocalizationManager::SetCurrentLanguageIndex(int index)
{
    Instance->_currentLanguageIndex = KnownIndex(index);
    Instance->m_preferences.SetInt(LanguagePreference, Instance->_currentLanguageIndex);
    emit Instance->languageIndexChanged();
}

void LocalizationManager::ChangeLanguage(int index)
{
    // Compares the index as it would be stored: with two languages, asking for 7 while English is
    // current raises no signal.
    if (KnownIndex(index) == CurrentLanguageIndex())
        return;
    SetCurrentLanguageIndex(index);
    emit Instance->LanguageChanged();
}

const LanguageProperties& LocalizationManager::Language(int index)
{
    return Settings().Languages[KnownIndex(index)];
}

} // namespace Tolvane
