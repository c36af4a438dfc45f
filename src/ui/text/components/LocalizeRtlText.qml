import QtQuick

// A text that can opt out of the language's side: without `changeTextAlignment` it starts where its own script does,
// as a chat message should, and with `reverseAlignment` it keeps to the side where reading ends.
LocalizeText {
    property bool changeTextAlignment: true
    property bool reverseAlignment: false

    horizontalAlignment: !changeTextAlignment ? undefined : reverseAlignment ? Text.AlignRight : Text.AlignLeft
}
