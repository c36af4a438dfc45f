import QtQuick
import QtQuick.Layouts
import Pimora.Ui

Item {
    id: sheet

    function say(english, persian) { return Theme.rtl ? persian : english }

    anchors.fill: parent

    Backdrop { anchors.fill: parent }

    PopupCard {
        title: sheet.say("Write to us", "برامون بنویس")

        DisplayLabel { text: sheet.say("Well played!", "دمت گرم!"); color: Theme.reward }
        Label {
            text: sheet.say("Tell us what would make Pimora more fun.", "بگو چی پیمورا رو باحال‌تر می‌کنه.")
            centered: true
        }
        TextField { glyph: "mail"; text: "sara@example.com"; focus: true }
        TextArea { placeholderText: sheet.say("Your message", "پیامت") }
        ColumnLayout {
            spacing: 0

            CheckBox { text: sheet.say("Answer me by e-mail", "جوابم رو ایمیل کنید"); checked: true }
            Divider {}
            Toggle { text: sheet.say("Tell me the news", "خبرها رو بهم بگو") }
        }
        ButtonRow {
            PrimaryButton { text: sheet.say("Send", "بفرست"); glyph: "send" }
            QuietButton { textKey: "Cancel" }
        }
    }
}
