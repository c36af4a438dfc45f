pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby
import Pimora.Progression

// The face that every event card shares: the event's picture and name, its countdown (red in the last hour, a
// finished tag at the end), the player's rank or a not-played-yet note, the level it asks for, the claim caption and
// the reward's dot. A card adds its own lines as children, under the name.
TapArea {
    id: frame

    required property EventCard card
    property alias picture: image.path
    property string pictureUrl
    property alias title: name.text
    property color accent: Theme.primary
    // A card whose rank is not its story (the gift event) leaves the rank out.
    property bool showsRank: true
    property bool showsTimer: true
    // A card that waits to open shows its own countdown in place of the end.
    property string waitingText
    default property alias extra: lines.data

    readonly property bool finished: card.timerState === EventCard.Finished
    readonly property bool lastHour: card.timerState === EventCard.LessThanAnHour

    implicitHeight: Math.max(Theme.picture + 2 * Theme.gap, body.implicitHeight + 2 * Theme.gap)
    text: name.text
    pressScale: 1
    onClicked: frame.card.Open()

    Slab {
        anchors.fill: parent
        radius: Theme.cardRadius + Theme.tinyGap
        color: Theme.surface
        lipColor: Theme.lipOf(frame.accent)
        border.color: frame.accent
        border.width: Theme.stroke
        sunk: frame.down

        RowLayout {
            id: body

            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            RemotePicture {
                id: image

                objectName: "eventIconImage"
                size: Theme.picture
                radius: Theme.cardRadius
                url: frame.pictureUrl
                placeholderGlyph: "emoji_events"
                opacity: frame.finished ? 0.6 : 1
            }
            ColumnLayout {
                id: lines

                spacing: Theme.tinyGap
                Layout.fillWidth: true

                HeadingLabel {
                    id: name

                    objectName: "eventName"
                    lines: 1
                    fit: Text.HorizontalFit
                    minimumPixelSize: Theme.captionSize
                }
                RowLayout {
                    spacing: Theme.gap

                    OnDemand {
                        wanted: frame.showsTimer

                        TileTag {
                            readonly property bool waits: frame.waitingText !== ""
                            readonly property bool ended: frame.finished && !waits
                            readonly property bool urgent: frame.lastHour && !waits

                            objectName: waits ? "preTimer"
                                              : ended ? "finishedTimer" : urgent ? "lessThanAnHourTimer" : "moreThanAnHourTimer"
                            color: ended ? Theme.mutedText : urgent ? Theme.danger : Theme.ink
                            text: waits ? frame.waitingText
                                        : ended ? Texts.Get("Event_Finished") : Texts.Digits(frame.card.timer.text)

                            Glyph {
                                name: parent.waits ? "schedule" : parent.ended ? "flag" : "timer"
                                size: Theme.bodySize
                                color: parent.ended || parent.urgent ? Theme.white : Theme.reward
                            }
                        }
                    }
                }
                // A line of its own: beside a countdown of days it was cut short.
                CaptionLabel {
                    objectName: frame.card.rank > 0 ? "rankText" : "notPlayedYet"
                    visible: frame.showsRank && frame.card.rankKnown
                    lines: 1
                    text: frame.card.rank > 0 ? Texts.Get("Event_Rank", [frame.card.rank])
                                              : Texts.Get("Event_NotPlayedYet")
                    color: Theme.mutedText
                }
                // Only a card below its level says so, and few are.
                OnDemand {
                    wanted: frame.card.levelNeeded

                    CaptionLabel {
                        objectName: "levelNeededPanel"
                        text: Texts.Get("Event_LevelNeeded", [frame.card.minimumLevel])
                        color: Theme.danger
                    }
                }
            }
            Rounded {
                implicitWidth: frame.card.claimButtonText ? claim.implicitWidth + 2 * Theme.gap : Theme.largeIcon
                implicitHeight: Theme.largeIcon
                radius: height / 2
                color: frame.card.claimButtonText ? Theme.reward : frame.accent

                CaptionLabel {
                    id: claim

                    objectName: "claimButtonText"
                    anchors.centerIn: parent
                    visible: text !== ""
                    text: frame.card.claimButtonText
                    color: Theme.rewardText
                    font.bold: true
                    lines: 1
                    Layout.fillWidth: false
                }
                Glyph {
                    anchors.centerIn: parent
                    visible: !claim.visible
                    name: "chevron_right"
                    color: Theme.textOn(frame.accent)
                }
                Item {
                    anchors { top: parent.top; right: parent.right }
                    visible: frame.card.redDotKind >= 0

                    RedDotMark { kind: frame.card.redDotKind; code: frame.card.redDotCode }
                }
            }
        }
    }
}
