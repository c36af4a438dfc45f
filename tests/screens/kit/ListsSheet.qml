import QtQuick
import QtQuick.Layouts
import Pimora.Ui

Page {
    id: sheet

    function say(english, persian) { return Theme.rtl ? persian : english }

    title: say("Friends", "دوستان")
    topInset: Theme.gap

    TextField { glyph: "search"; placeholderText: sheet.say("Search by name", "جست‌وجو با اسم") }
    ListRow {
        leading: Avatar { level: 7 }
        text: "Alex the Unbeatable Backgammon Champion"
        subtitle: sheet.say("Online", "آنلاین")

        SuccessButton { text: sheet.say("Play", "بازی"); compact: true }
    }
    ListRow {
        leading: Avatar { level: 31; vip: true }
        text: "سارا 🌸"
        subtitle: sheet.say("See you in the league!", "توی لیگ می‌بینمت!")
        highlighted: true

        Badge { count: 120 }
    }
    ListRow {
        glyph: "music_note"
        text: sheet.say("Music", "موسیقی")
        tappable: false

        Toggle { checked: true }
    }
    ListRow { glyph: "block"; tint: Theme.danger; text: sheet.say("Blocked players", "بازیکن‌های مسدود"); chevron: true }
    ItemList {}
    ItemList { loading: true; Layout.fillHeight: false; Layout.preferredHeight: Theme.largeIcon }
}
