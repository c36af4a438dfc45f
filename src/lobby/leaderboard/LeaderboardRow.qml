pragma ComponentBehavior: Bound
import QtQuick
import Pimora.Ui
import Pimora.Shell
import Pimora.Lobby

// The delegate of a LeaderboardModel. A row that waits to be reused may have outlived its item.
ListRow {
    id: row

    required property LeaderboardItem item
    readonly property bool canClaim: item?.canClaim ?? false
    readonly property string rewardText: item?.rewardText ?? ""
    readonly property string prizeImage: item?.prizeImage ?? ""

    objectName: "leaderboardItem"
    text: item?.playerName ?? ""
    subtitle: item?.headline ?? ""
    subtitleColor: item?.hasHeadline ? Theme.headline : Theme.noHeadline
    highlighted: item?.isOwn ?? false
    color: item?.isTinted ? Theme.alternateRow : Theme.surface
    onClicked: item.OpenProfile()

    leading: [
        RankMedal { rank: row.item?.rank ?? 0 },
        PlayerAvatar {
            objectName: "avatarImage"
            avatarId: row.item?.avatarId ?? 0
            photoUrl: row.item?.photoUrl ?? ""
        }
    ]

    Badge {
        objectName: "score"
        text: Texts.Number(row.item?.score ?? 0)
        color: Theme.primary
    }
    // A plain board's row has no reward, so it makes none of the parts that show one.
    OnDemand {
        wanted: row.rewardText !== ""

        PriceChip {
            objectName: "leagueRewardText"
            text: row.rewardText
            visible: !row.canClaim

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
                function onRewardClaimed() { vfxClaimReward.restart() }
            }
        }
    }
    OnDemand {
        wanted: row.canClaim

        RewardButton {
            objectName: "leagueClaimRewardsBtn"
            text: row.rewardText
            compact: true
            onClicked: row.item.ClaimReward()
        }
    }
    OnDemand {
        wanted: row.prizeImage !== ""

        RemotePicture {
            objectName: "prizeImageHolder"
            path: row.prizeImage
            size: Theme.smallPicture
            placeholderGlyph: "redeem"
        }
    }
}
