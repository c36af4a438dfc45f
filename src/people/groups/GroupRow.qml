pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

// One group of the groups sub-tab: a public group with the players online in it, or an own group with its chat's dot
// and, when it cannot be opened without VIP, a lock.
ListRow {
    id: row

    required property int index
    required property int groupId
    required property string name
    required property int iconId
    required property bool isGlobal
    required property int onlineCount
    required property bool locked
    required property int channelId

    objectName: "groupButton"
    text: name
    Accessible.name: name

    leading: PlayerAvatar {
        objectName: "groupIcon"
        groupIconId: row.isGlobal ? -1 : row.iconId
        publicGroupIconId: row.isGlobal ? row.iconId : -1
    }

    // Each part is made only once a row shows it, and then kept for the groups that the row is reused for.
    OnDemand {
        wanted: row.isGlobal && row.onlineCount > 0
        kept: true

        RowLayout {
            objectName: "onlinePlayersCountHolder"
            spacing: Theme.tinyGap

            Glyph {
                name: "person"
                size: Theme.smallIcon
                color: Theme.success
            }
            CaptionLabel {
                objectName: "onlinePlayersCountText"
                text: Texts.Number(row.onlineCount)
            }
        }
    }
    OnDemand {
        wanted: row.locked
        kept: true

        Glyph {
            objectName: "lockImage"
            name: "lock"
            color: Theme.mutedText
        }
    }
    // An own group's place for its chat's dot, which holds its width while the dot hides.
    OnDemand {
        wanted: !row.isGlobal
        kept: true

        Item {
            implicitWidth: Theme.gap * 2
            implicitHeight: Theme.gap * 2

            RedDotState {
                id: dot

                kind: RedDotType.FriendsAndGroups_GroupListItem
                code: row.channelId
            }
            OnDemand {
                wanted: dot.shown
                kept: true

                RedDot {
                    objectName: "redDot"
                }
            }
        }
    }

    // The first public group, for the tutorial to point at. Public groups come first.
    Item {
        objectName: row.isGlobal && row.index === 0 ? "firstPublicGroup" : ""
        parent: row
        width: row.width
        height: row.height
    }
}
