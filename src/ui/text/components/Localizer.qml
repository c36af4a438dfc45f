import QtQml
import Pimora.Ui

// Picks the current language's entry from a list that has one for each language.
QtObject {
    property var localizedValues: []
    readonly property var value: localizedValues[Texts.languageIndex]
}
