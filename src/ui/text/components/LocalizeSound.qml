import QtQml

// Plays the current language's clip on `player`, which is anything with a `source` and a play().
Localizer {
    required property var player
    property bool started: false

    function applyLocalization() {
        if (!started || value === undefined)
            return
        player.source = value
        player.play()
    }

    onValueChanged: applyLocalization()
    Component.onCompleted: {
        started = true
        applyLocalization()
    }
}
