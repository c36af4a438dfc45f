pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

Card {
    id: card

    required property TopThreeBoard topThree
    // The names of the game's room types, in order.
    property var names: []
    // How far down the card is in sight, from its top, once it has been laid out.
    property real sightBottom: Infinity
    property real leaderHeight: 0

    visible: topThree.roomTypesCount > 0

    RowLayout {
        spacing: Theme.tinyGap

        HeadingLabel {
            textKey: "Modes_TopPlayers"
            lines: 1
        }
        CaptionLabel {
            textKey: "Modes_YourRank"
            Layout.fillWidth: false
        }
        Badge {
            objectName: "yourRankText"
            text: card.topThree.myRank < 0 ? "-" : Texts.Number(card.topThree.myRank)
            color: Theme.primary
        }
    }
    Tabs {
        OnDemand {
            wanted: card.topThree.roomTypesCount === 1

            Tab {
                objectName: "beginnerTabBtn"
                text: card.names[0] ?? ""
                selected: true
            }
        }
        Tab {
            objectName: "proTabBtn"
            text: card.names[1] ?? ""
            selected: !card.topThree.legendSelected
            visible: card.topThree.roomTypesCount > 1
            onClicked: card.topThree.ProTabClicked()
        }
        OnDemand {
            wanted: card.topThree.roomTypesCount > 2

            Tab {
                objectName: "legendTabBtn"
                text: card.names[2] ?? ""
                selected: card.topThree.legendSelected
                onClicked: card.topThree.LegendTabClicked()
            }
        }
    }
    // Counted rather than listed, so that a board of as many leaders, as each opening fetches, is set again on the
    // rows that show it.
    //
    // The card stands under the room types, so most of its rows lie below the fold at first: a row is made when its
    // place comes into sight, and kept. Until then a place is as tall as the leader's row, which is always made.
    Repeater {
        id: rows

        model: card.topThree.board.podium.length

        Item {
            id: row

            required property int index
            // None for a moment while a shorter podium takes away the rows past it.
            readonly property LeaderboardItem modelData: card.topThree.board.podium[index] ?? null
            readonly property bool inSight: index === 0 || (width > 0 && card.padding + y < card.sightBottom)
            // Set by a handler rather than bound, since the row made moves the places below it.
            property bool seen: false
            readonly property Item line: made.count > 0 ? made.itemAt(0) : null

            objectName: "topRow"
            implicitWidth: line?.implicitWidth ?? 0
            implicitHeight: line?.implicitHeight ?? card.leaderHeight
            Layout.fillWidth: true
            onInSightChanged: seen = seen || inSight
            Component.onCompleted: seen = inSight

            OnDemand {
                id: made

                wanted: row.seen

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.gap
                    onImplicitHeightChanged: {
                        if (row.index === 0)
                            card.leaderHeight = implicitHeight
                    }

                    RankMedal { rank: row.index + 1 }
                    Label {
                        objectName: "userText"
                        text: row.modelData?.playerName ?? ""
                        lines: 1
                        font.bold: true
                    }
                    // Only the leader of a game with one room type shows a headline, so the other rows make none.
                    OnDemand {
                        wanted: row.index === 0 && card.topThree.roomTypesCount === 1

                        CaptionLabel {
                            objectName: "headline"
                            text: row.modelData?.headline ?? ""
                            lines: 1
                            color: row.modelData?.hasHeadline ? Theme.headline : Theme.noHeadline
                        }
                    }
                    CaptionLabel {
                        objectName: "scoreText"
                        textKey: "Board_Points"
                        values: [row.modelData?.score ?? 0]
                        visible: (row.modelData?.score ?? 0) !== 0
                        Layout.fillWidth: false
                    }
                }
            }
        }
    }
    OnDemand {
        wanted: card.topThree.loading && rows.count === 0

        Spinner { Layout.alignment: Qt.AlignHCenter }
    }
    OnDemand {
        wanted: !card.topThree.loading && rows.count === 0

        EmptyState {
            objectName: "emptyState"
            textKey: "Board_Empty"
        }
    }
}
