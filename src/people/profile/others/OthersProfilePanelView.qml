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

    // Made only once a request has failed.
    OnDemand {
        wanted: view.controller.status === OthersProfilePanel.Failed

        EmptyState {
            objectName: "profileFailed"
            art: "roadworks"
            textKey: "OthersProfile_Failed"
            Layout.fillHeight: true

            PrimaryButton {
                objectName: "retryBtn"
                textKey: "OthersProfile_Retry"
                glyph: "refresh"
                Layout.alignment: Qt.AlignHCenter
                onClicked: view.controller.Retry()
            }
        }
    }

    OthersProfileList {
        controller: view.controller
        visible: view.shown
    }

    // Made at the first tap on the picture.
    overlay: OnDemand {
        wanted: view.controller.photoViewShown

        PhotoView { controller: view.controller }
    }
}
