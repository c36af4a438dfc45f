import QtQuick
import Pimora.Ui
import QtQuick.Layouts
import Pimora.People

// The open group's name and icon, for its admin.
Page {
    id: view

    required property GroupsEditPanel controller

    titleKey: "Edit_Group"
    backName: "backFromEditGroupBtn"
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    ScrollColumn {
        Layout.fillHeight: true

        TextField {
            objectName: "groupEditNameInput"
            placeholderKey: "Group_Name_Placeholder"
            glyph: "group"
            maximumLength: 32
            text: view.controller.groupName
            onTextEdited: view.controller.groupName = text
        }
        GroupIconList { form: view.controller }
    }
    SuccessButton {
        objectName: "editGroupBtn"
        glyph: "check"
        textKey: "Save_Group"
        Layout.fillWidth: true
        onClicked: view.controller.SaveClicked()
    }
}
