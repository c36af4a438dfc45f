import QtQuick

// A log on the screen, for developers.
CaptionLabel {
    function addText(line: string) {
        text += line + "\n"
    }
}
