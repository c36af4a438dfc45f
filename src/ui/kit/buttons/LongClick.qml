import QtQuick

// Tells once when its parent has been held down. A press that turns into a scroll does not count.
TapHandler {
    id: handler

    property real clickDuration: 0.5 // seconds

    // The handler's own long press would not run on the app's clock.
    readonly property Timer timer: Timer {
        interval: handler.clickDuration * 1000
        running: handler.pressed
        onTriggered: handler.longClick()
    }

    signal longClick
}
