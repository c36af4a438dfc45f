import QtQuick
import Pimora.Ui
import Pimora.Shell

// Draws a dot of RedDotManager: RedDotMark { kind: RedDotType.LeagueRewardIsReady; code: card.leagueId }
RedDot {
    property alias kind: dot.kind
    property alias code: dot.code

    objectName: "redDot"
    visible: dot.shown

    RedDotState { id: dot }
}
