import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby
import Pimora.Progression

// A place on the gift event's board, on the event's row picture; the player's own claims its reward once it ends.
GiftRowFrame {
    id: row

    required property LeaderboardItemForEvent item
    readonly property bool top3: (item?.rank ?? 0) >= 1 && (item?.rank ?? 0) <= 3

    objectName: "leaderboardItemForEvent"
    holder: item?.holderImage ?? ""
    name: item?.playerName ?? ""
    nameColor: item?.textColor ?? Theme.ink
    headline: item?.headline ?? ""
    // The top three's headline is white where that reads, on the dark theme's ground.
    headlineColor: top3 && !onArt ? Theme.white : item?.hasHeadline ? Theme.headline : Theme.noHeadline
    tint: item?.tint ?? "transparent"
    onClicked: item.OpenProfile()

    leading: [
        RankMedal {
            objectName: row.top3 ? "top3TagHolder" : "rank"
            rank: row.item?.rank ?? 0
        },
        PlayerAvatar {
            objectName: "avatarImage"
            avatarId: row.item?.avatarId ?? 0
            photoUrl: row.item?.photoUrl ?? ""
            frameColor: row.item?.isOwn ? Theme.primary : Theme.outline
        }
    ]

    RemotePicture {
        objectName: "giftIcon"
        path: row.item?.giftIcon ?? ""
        size: Theme.icon
        placeholderGlyph: "redeem"
    }
    Label {
        objectName: "score"
        text: row.item?.score ?? ""
        color: row.onArt ? row.item?.textColor ?? Theme.ink : Theme.text
        font.bold: true
        lines: 1
        Layout.fillWidth: false
    }
    PriceChip {
        objectName: "leagueRewardText"
        text: row.item?.leagueRewardText ?? ""
        visible: (row.item?.rewardShown ?? false) && !(row.item?.canClaim ?? false)

        NumberAnimation on scale {
            id: vfxClaimReward

            from: 1.6
            to: 1
            duration: Theme.spinDuration
            easing.type: Easing.OutBounce
            running: false
        }
        Connections {
            target: row.item
            function onVfxClaimReward() { vfxClaimReward.restart() }
        }
    }
    RewardButton {
        objectName: "leagueClaimRewardsBtn"
        text: row.item?.leagueRewardText ?? ""
        compact: true
        visible: row.item?.canClaim ?? false
        onClicked: row.item.ClaimClicked()
    }
}
