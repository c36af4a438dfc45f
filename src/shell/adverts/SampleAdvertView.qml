import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell

Page {
    id: view

    required property SampleAdvert controller
    readonly property bool finished: controller.secondsLeft === 0

    topInset: Theme.pageMargin
    spacing: Theme.wideGap

    RowLayout {
        Badge { objectName: "sampleMark"; textKey: "SampleAd_Mark"; color: Theme.reward }
        Item { Layout.fillWidth: true }
        IconButton { objectName: "closeBtn"; glyph: "close"; round: true; textKey: "Close"; onClicked: view.controller.Close() }
    }
    Spacer {}
    Art {
        name: "logo"
        size: Theme.largePicture
        Layout.alignment: Qt.AlignHCenter

        SequentialAnimation on scale {
            running: view.visible && Theme.onScreen && !view.finished
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: 1.12; duration: Theme.spinDuration; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: Theme.spinDuration; easing.type: Easing.InOutSine }
        }
    }
    TitleLabel { textKey: "SampleAd_Title"; centered: true }
    Label { textKey: "SampleAd_Text"; centered: true; color: Theme.mutedText }
    Spacer {}
    Card {
        Label {
            objectName: "statusText"
            textKey: view.finished ? "SampleAd_Finished" : view.controller.offersReward ? "SampleAd_RewardIn" : "SampleAd_EndsIn"
            values: [view.controller.secondsLeft]
            centered: true
        }
        ProgressBar { value: to - view.controller.secondsLeft; to: view.controller.length }
    }
    RewardButton {
        objectName: "finishBtn"
        textKey: view.controller.offersReward ? "SampleAd_Collect" : "SampleAd_Continue"
        enabled: view.finished
        onClicked: view.controller.Close()
    }
}
