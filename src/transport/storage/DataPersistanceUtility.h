#pragma once

#include "codec/Json.h"

#include <functional>

// Typed values that outlive the process, kept as JSON: in the preferences, enciphered, or in a file of their own.
// T is anything that has a JSON form: a flag, a number, a Text, a List, a Record, a JSON_FIELDS struct.
//
// A load never fails: what is absent or damaged gives T{}. A save is atomic and throws when it fails. Once the
// player's data has been wiped, saves do nothing. Main thread only.
class DataPersistanceUtility {
public:
    template <class T>
    static void SaveDataToPreferences(const T& objectToSave, const QString& fileName)
    {
        WritePreference(wire::ToJson(objectToSave), fileName);
    }

    template <class T>
    static T LoadDataFromPreferences(const QString& fileName)
    {
        T value{};
        ReadPreference(fileName, Into(value));
        return value;
    }

    static void DeletePreferencesData(const QString& key);

    // The name is a bare one, in the data folder. Gives the text that the file now holds.
    template <class T>
    static QString SaveData(const T& objectToSave, const QString& fileName, bool encrypt)
    {
        return WriteFile(wire::ToJson(objectToSave), fileName, encrypt);
    }

    template <class T>
    static T LoadData(const QString& fileName, bool isEncrypted)
    {
        T value{};
        ReadFile(fileName, isEncrypted, Into(value));
        return value;
    }

    // Deletes the data folder and every preference, and quits whether or not that worked.
    static void DeleteAllPlayerData();

private:
    using JsonReader = std::function<void(const QString& json)>;

    template <class T>
    static JsonReader Into(T& value)
    {
        return [&value](const QString& json) { value = wire::FromJson<T>(json); };
    }

    static void WritePreference(const QString& json, const QString& key);
    static void ReadPreference(const QString& key, const JsonReader& read);
    static QString WriteFile(const QString& json, const QString& fileName, bool encrypt);
    static void ReadFile(const QString& fileName, bool isEncrypted, const JsonReader& read);
};
