import QtQuick
import QtQuick.Layouts
import Pimora.Ui

Page {
    id: sheet

    function say(english, persian) { return Theme.rtl ? persian : english }

    title: say("Let’s play!", "بزن بریم بازی!")
    topInset: Theme.gap
    actions: [
        IconButton { glyph: "notifications"; RedDot { anchors.margins: Theme.tinyGap / 2 } },
        IconButton { glyph: "settings" }
    ]

    RowLayout {
        spacing: Theme.gap

        Art { name: "logo"; size: 320 }
        ColumnLayout {
            spacing: Theme.tinyGap

            TitleLabel { text: sheet.say("Pimora", "پیمورا") }
            Label { text: sheet.say("Play, chat and win with سارا 🎉", "با Alex بازی کن، گپ بزن و ببر 🎉") }
            RowLayout {
                spacing: Theme.tinyGap

                PriceChip { amount: 12500 }
                PriceChip { amount: 8; art: "ticket" }
                PriceChip { amount: 40; art: "xp" }
            }
        }
    }
    Tabs {
        Tab { text: sheet.say("Games", "بازی‌ها"); selected: true }
        Tab { text: sheet.say("Friends", "دوستان"); redDot: true }
        Tab { text: sheet.say("Groups", "گروه‌ها") }
    }
    Card {
        RowLayout {
            spacing: Theme.wideGap

            Avatar { size: 192; vip: true; level: 24 }
            ColumnLayout {
                spacing: Theme.tinyGap

                RowLayout {
                    HeadingLabel { text: sheet.say("Daily mission", "مأموریت روزانه") }
                    Badge { textKey: "New"; color: Theme.success }
                }
                CaptionLabel { text: sheet.say("Win five quick matches", "پنج بازی سریع رو ببر") }
                ProgressBar { value: 2.4; to: 5; text: Texts.Digits("120/250") }
            }
        }
    }
    PrimaryButton { text: sheet.say("Quick match", "بازی سریع"); glyph: "sports_esports" }
    ButtonRow {
        SuccessButton { text: sheet.say("Accept", "قبول"); glyph: "check" }
        RewardButton { text: sheet.say("Claim prize", "دریافت جایزه"); glyph: "redeem" }
    }
    ButtonRow {
        DangerButton { text: sheet.say("Resign", "تسلیم") }
        QuietButton { textKey: "Cancel" }
    }
    ButtonRow {
        PrimaryButton { text: sheet.say("Pressed", "فشرده"); down: true }
        SuccessButton { text: sheet.say("Not yet", "هنوز نه"); enabled: false }
    }
    RowLayout {
        spacing: Theme.tinyGap

        PrimaryButton { text: Texts.Number(250); art: "coin"; compact: true }
        QuietButton { text: sheet.say("Invite", "دعوت"); glyph: "person_add"; compact: true }
        Spacer {}
        IconButton { glyph: "send"; color: Theme.primary; round: true }
        IconButton { glyph: "more_vert"; flat: true }
    }
    RowLayout {
        spacing: Theme.gap

        Avatar { size: Theme.touchTarget; source: "qrc:/assets/art/logo.svg" }
        GlyphTile { name: "emoji_events"; tint: Theme.success; size: Theme.touchTarget }
        Spacer {}
        LinkButton { text: sheet.say("Forgot your password?", "رمزت یادت رفته؟") }
    }
    Spacer {}
}
