pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// One group: its chat in the first tab, the rooms posted in it in the second, and the options of a private group.
Page {
    id: view

    required property Window_GroupsSelected controller

    title: view.controller.groupName
    backName: "backFromSelectedGroupBtn"
    bottomInset: Theme.footerHeight
    onBackClicked: view.controller.Back()
    actions: IconButton {
        objectName: "optionsBtn"
        glyph: "more_vert"
        textKey: "Group_Options"
        visible: view.controller.optionsShown
        onClicked: view.controller.OptionsClicked()
    }

    RowLayout {
        objectName: "titleRect"
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        PlayerAvatar {
            objectName: "groupImage"
            groupIconId: view.controller.isGlobal ? -1 : view.controller.iconId
            publicGroupIconId: view.controller.isGlobal ? view.controller.iconId : -1
        }

    }
    Tabs {
        Tab {
            objectName: "chatTabBtn"
            text: Texts.Get("Chat")
            selected: !view.controller.gamesTabShown
            onClicked: view.controller.ChatTabClicked()
        }
        Tab {
            objectName: "gamesTabBtn"
            text: Texts.Get("Group_Games")
            selected: view.controller.gamesTabShown
            onClicked: view.controller.GamesTabClicked()
        }
    }
    // The tab that shows fills the rest of the page.
    Item {
        id: tabArea

        Layout.fillWidth: true
        Layout.fillHeight: true

        ViewHost {
            objectName: "chatTab"
            visible: !view.controller.gamesTabShown
            content: view.controller.chatPanel
            anchors.fill: parent
            // A public group's chat begins where the tab does; a private group's sits lower, its distance from the
            // page's top grown in the proportion of the two insets.
            anchors.topMargin: (view.controller.chatTopInset / view.controller.publicChatTopInset - 1)
                               * (tabArea.y + tabArea.parent.y)
        }
        // Only the rooms in sight have rows, however many the group has open.
        ItemList {
            objectName: "gamesListParent"
            visible: view.controller.gamesTabShown && !view.controller.noRooms
            anchors.fill: parent
            model: view.controller.rooms
            // The tab's own note says when there is nothing.
            empty: false

            delegate: ListRow {
                id: row

                required property GameInGroupItem modelData

                objectName: "gameInGroupItem"
                text: modelData.nameText
                onClicked: row.modelData.Clicked()

                leading: RemotePicture {
                    path: row.modelData.iconImage
                    size: Theme.touchTarget
                    placeholderGlyph: "sports_esports"
                }
                CaptionLabel {
                    objectName: "capacityText"
                    text: Texts.Progress(row.modelData.playerCount, row.modelData.capacity)
                }
            }
        }
        EmptyState {
            objectName: "noGameRequestsPanel"
            art: "empty"
            textKey: "Group_No_Rooms"
            visible: view.controller.gamesTabShown && view.controller.noRooms
            anchors.fill: parent
        }
    }
}
