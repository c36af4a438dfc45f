import QtQuick

// A picture with a source for each language.
Image {
    property alias localizedValues: sources.localizedValues

    source: sources.value ?? ""

    Localizer { id: sources }
}
