pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// Another player's profile, with what can be done about the friendship. A tap on the picture enlarges it.
Page {
    id: view

    required property OthersProfilePanel controller
    readonly property bool shown: controller.status === OthersProfilePanel.Shown

    titleKey: "Chat_Profile"
    backName: "backButton"
    onBackClicked: view.controller.Back()

    EmptyState {
        objectName: "profileFailed"
        art: "roadworks"
        textKey: "OthersProfile_Failed"
        visible: view.controller.status === OthersProfilePanel.Failed
        Layout.fillHeight: true

        PrimaryButton {
            objectName: "retryBtn"
            textKey: "OthersProfile_Retry"
            glyph: "refresh"
            Layout.alignment: Qt.AlignHCenter
            onClicked: view.controller.Retry()
        }
    }

    OthersProfileList {
        controller: view.controller
        visible: view.shown
    }

    overlay: PhotoView { controller: view.controller }
}
