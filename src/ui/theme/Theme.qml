pragma Singleton
import QtQuick

QtObject {
    readonly property bool rtl: true
    readonly property color background: "#F4F1FF"
}
