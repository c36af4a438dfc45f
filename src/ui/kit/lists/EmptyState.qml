import QtQuick
import QtQuick.Layouts

// A picture and a sentence where there is nothing to show. Children, such as a button, come under them.
ColumnLayout {
    property alias art: picture.name
    property alias textKey: sentence.textKey
    property alias text: sentence.text

    spacing: Theme.gap

    Art {
        id: picture

        name: "empty"
        size: Theme.largePicture
        Layout.alignment: Qt.AlignHCenter
    }
    Label {
        id: sentence

        centered: true
        color: Theme.mutedText
        Layout.leftMargin: Theme.pageMargin
        Layout.rightMargin: Theme.pageMargin
    }
}
