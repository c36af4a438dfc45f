import QtQuick
import Pimora.Ui
import Pimora.Chat

// One row of a chat's message list: a day's name, a text or a game. Its components read the row by its id, which
// the Loader makes them in the context of; Qt 6.4 refuses bound components there, so the check is quieted instead.
// qmllint disable unqualified
Item {
    id: row

    required property int index
    required property var model
    readonly property ChatMessageList list: ListView.view ? ListView.view.model : null
    readonly property int kind: model.kind
    // A game's chat draws its bubbles in the game's colours, and smaller.
    property bool inGame: false

    width: ListView.view ? ListView.view.width : 0
    implicitHeight: loader.height + Theme.tinyGap

    Loader {
        id: loader

        width: parent.width
        sourceComponent: row.kind === ChatMessageList.DateSeparator ? separator
                       : row.kind === ChatMessageList.Invitation ? invitation : text
    }
    Component {
        id: separator

        DateChip {
            objectName: "dateHolder"
            text: Texts.Digits(row.model.content)
        }
    }
    Component {
        id: text

        TextBubble {
            entry: row.model
            index: row.index
            list: row.list
            inGame: row.inGame
        }
    }
    Component {
        id: invitation

        InvitationBubble {
            entry: row.model
            index: row.index
            list: row.list
        }
    }
}
