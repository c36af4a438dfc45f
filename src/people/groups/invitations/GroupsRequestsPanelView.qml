pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The invitations into private groups that wait for an answer.
Page {
    id: view

    required property GroupsRequestsPanel controller

    titleKey: "Group_Invitations"
    backName: "backFromRequestsPanel"
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()

    ScrollColumn {
        objectName: "groupRequestItemsParent"
        visible: view.controller.requests.length > 0
        Layout.fillHeight: true

        Repeater {
            model: view.controller.requests

            ListRow {
                id: row

                required property GroupRequestItem modelData

                objectName: "groupRequestItem"
                text: modelData.groupName
                tappable: false
                // An invitation that came by a push names no icon: the row shows the default one.
                glyph: row.modelData.fromPush ? "group" : ""

                leading: PlayerAvatar {
                    objectName: "groupIcon"
                    groupIconId: row.modelData.groupIconId
                    visible: !row.modelData.fromPush
                }

                SuccessButton {
                    objectName: "acceptBtn"
                    textKey: "Accept"
                    compact: true
                    onClicked: row.modelData.AcceptClicked()
                }
                QuietButton {
                    objectName: "rejectBtn"
                    textKey: "Reject"
                    compact: true
                    onClicked: row.modelData.RejectClicked()
                }
            }
        }
    }
    EmptyState {
        objectName: "noRequests"
        art: "empty"
        textKey: "No_Group_Requests"
        visible: view.controller.noRequests
        Layout.fillHeight: true
    }
}
