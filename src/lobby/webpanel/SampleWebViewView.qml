import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Lobby

Page {
    id: view

    required property SampleWebView controller

    titleKey: "PageTest_Title"
    backName: "closeButton"
    topInset: Theme.gap
    onBackClicked: controller.OnClose()

    TextField {
        objectName: "input"
        glyph: "link"
        text: view.controller.input
        horizontalAlignment: Text.AlignLeft
        LayoutMirroring.enabled: false
        onTextEdited: view.controller.input = text
    }
    ButtonRow {
        PrimaryButton {
            objectName: "loadButton"
            textKey: "PageTest_Load"
            enabled: view.controller.canLoad
            onClicked: view.controller.OnLoadURL()
        }
        QuietButton { objectName: "submitButton"; textKey: "PageTest_Call"; onClicked: view.controller.OnEvaluateJS() }
    }
    WebSheet { webView: view.controller.webViewObject }
    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.preferredHeight: Theme.largePicture

        CaptionLabel {
            objectName: "status"
            text: view.controller.status
            horizontalAlignment: Text.AlignLeft
            LayoutMirroring.enabled: false
        }
    }
}
