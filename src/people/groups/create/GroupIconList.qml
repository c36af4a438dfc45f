pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The preset icons of a group form, the chosen one framed, under a preview of it.
ColumnLayout {
    id: list

    required property GroupForm form

    spacing: Theme.gap
    Layout.fillWidth: true

    PlayerAvatar {
        objectName: "iconPreview"
        groupIconId: list.form.previewIcon > 0 ? list.form.previewIcon : -1
        size: Theme.touchTarget * 2
        Layout.alignment: Qt.AlignHCenter
    }
    Label { textKey: "Group_Icon" }
    Flow {
        objectName: "iconList"
        spacing: Theme.gap
        Layout.fillWidth: true

        Repeater {
            model: list.form.icons

            AvatarItemInProfile {
                id: cell

                required property int modelData

                objectName: "groupIconItem"
                avatarId: -1
                groupIconId: modelData
                selected: list.form.previewIcon === modelData
                Accessible.name: "icon " + modelData
                onClicked: list.form.IconClicked(cell.modelData)
            }
        }
    }
}
