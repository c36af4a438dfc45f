import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// Find a player by user name, then confirm the request.
WindowCard {
    id: view

    required property AddFriendPanel controller

    window: controller
    titleKey: "Add_Friend"
    onDimClicked: controller.Back()

    ColumnLayout {
        objectName: "searchPanel"
        spacing: Theme.gap
        visible: view.controller.searchShown

        Label { textKey: "Add_Friend_Hint"; centered: true }
        TextField {
            id: field

            objectName: "searchByUsernameInput"
            placeholderKey: "Username_Placeholder"
            glyph: "alternate_email"
            maximumLength: 32
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            text: view.controller.input
            onTextEdited: view.controller.input = text
            onAccepted: view.controller.Search(text)
        }
        Label {
            objectName: "errorText"
            textKey: view.controller.errorKey
            color: Theme.danger
            centered: true
            visible: view.controller.errorKey !== ""
        }
        Spinner {
            objectName: "loadingObject"
            visible: view.controller.searching
            Layout.alignment: Qt.AlignHCenter
        }
        PrimaryButton {
            objectName: "searchButton"
            glyph: "search"
            textKey: "Search"
            enabled: !view.controller.searching
            onClicked: view.controller.Search(field.text)
        }
    }
    ColumnLayout {
        objectName: "confirmPanel"
        spacing: Theme.gap
        visible: !view.controller.searchShown

        TitleLabel {
            objectName: "friendNameText"
            text: view.controller.friendName
            centered: true
        }
        Label { objectName: "confirmDescText"; textKey: "Add_Friend_Confirm"; centered: true }
        SuccessButton {
            objectName: "confirmButton"
            glyph: "person_add"
            textKey: "Send_Request"
            onClicked: view.controller.ConfirmAddingFriend()
        }
    }
}
