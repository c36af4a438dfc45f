pragma Singleton
import QtQuick
import Pimora.Ui

// Every colour, size and duration that a view may use. Sizes are canvas units, three to a dp.
QtObject {
    readonly property bool dark: Appearance.dark
    readonly property bool rtl: LocalizationManager.rtl
    readonly property real pixelScale: Appearance.pixelScale
    // From the canvas to the screen's logical pixels, never above one.
    readonly property real canvasShrink: Appearance.canvasShrink
    // An item stays `visible` in a hidden window, so an endless animation asks this as well.
    readonly property bool onScreen: Appearance.onScreen

    readonly property color background: dark ? "#14102B" : "#F4F1FF"
    readonly property color surface: dark ? "#221C45" : "#FFFFFF"
    readonly property color text: dark ? "#F3F0FF" : "#1E1840"
    readonly property color mutedText: dark ? "#ABA4D1" : "#625C85"
    readonly property color primary: dark ? "#9C8AFF" : "#5B3DF5"
    readonly property color success: dark ? "#3DD68C" : "#0F8048"
    readonly property color danger: dark ? "#FF7088" : "#D22F4B"
    readonly property color accentText: dark ? "#14102B" : "#FFFFFF" // on primary, success and danger
    readonly property color reward: "#FFC531"
    readonly property color rewardText: ink

    readonly property color primarySoft: dark ? "#352C6B" : "#E9E3FF"
    readonly property color primaryOutline: dark ? "#4F4496" : "#C9BDFA"
    readonly property color rewardSoft: dark ? "#4A3B33" : "#FFF3CF"
    readonly property color rewardLip: "#D98A0B"
    readonly property color well: dark ? "#0D0A20" : "#E6E0FB" // tracks and other hollows
    readonly property color outline: dark ? "#3F3678" : "#D9D1F7"
    readonly property color surfaceLip: dark ? "#0B081C" : "#DDD5F8"
    readonly property color disabled: dark ? "#302C4A" : "#E2DFEC"
    readonly property color glow: dark ? "#2B1F66" : "#E3DAFF" // the top of a page
    readonly property color gloss: "#47FFFFFF"
    readonly property color sheen: "#2EFFFFFF"

    // The same in both themes, for what lies on art.
    readonly property color ink: "#1E1840"
    readonly property color white: "#FFFFFF"
    readonly property color online: "#3DD68C"
    readonly property color scrim: "#000000"
    readonly property color brand: "#5B3DF5"
    readonly property color experience: "#6CCBFF"
    readonly property color headline: "#F29510"
    readonly property color noHeadline: "#999999"
    readonly property color ownRow: "#39B54A"
    readonly property color alternateRow: dark ? "#2C2557" : "#E2E8ED"
    readonly property color stage: "#1B1547" // the ground of a podium
    readonly property color soil: "#7A5132" // what a dig throws up
    readonly property list<color> medals: [reward, "#D5DAEA", "#F0A268"]
    readonly property list<color> tiers: ["#17A86B", "#6A48FF", "#F0537A"] // room types, from the humblest

    readonly property color quizHint: "#000000"
    readonly property color quizQuestion: "#4485FF"
    readonly property color quizTimerCalm: "#83D23C"
    readonly property color quizTimerHurry: "#DCC628"
    readonly property color quizTimerLastChance: "#DC3C28"
    readonly property color quizPlate: "#F51E1840" // under what is written on the table
    readonly property color quizCardLip: "#C9BDFA"
    readonly property color quizRival: "#FF5C93"
    readonly property color quizParchment: "#FFF6DD" // the tilework skin's card, and its lettering
    readonly property color quizParchmentText: "#0B4F73"

    readonly property int displaySize: 84
    readonly property int titleSize: 60
    readonly property int headingSize: 48
    readonly property int bodySize: 42
    readonly property int captionSize: 34
    readonly property int chatNoticeSize: 32 // a long reason in a chat's input line, why nobody can write
    readonly property string fontFamily: LocalizationManager.fontFamily
    readonly property string glyphFamily: "Material Icons"

    readonly property int tinyGap: 12
    readonly property int gap: 24
    readonly property int wideGap: 36
    readonly property int pageMargin: 48

    readonly property int smallRadius: 24
    readonly property int cardRadius: 36
    readonly property int popupRadius: 60
    readonly property int stroke: 4
    readonly property int lip: 12

    readonly property int touchTarget: 144
    readonly property int smallIcon: 48
    readonly property int icon: 66
    readonly property int largeIcon: 96
    readonly property int smallPicture: 132
    readonly property int picture: 240
    readonly property int largePicture: 384
    readonly property int posterHeight: 630 // of a picture as wide as a pop-up
    readonly property int gameArt: 450
    readonly property int wideGameArt: 510
    readonly property int popupWidth: 936
    readonly property int headerHeight: 216
    readonly property int footerHeight: 192
    readonly property int gameChatHeight: 528

    readonly property real disabledOpacity: 0.45
    readonly property real popupDim: 0.7

    readonly property int pressDuration: 60
    readonly property int switchDuration: 150
    readonly property int popDuration: 360
    readonly property int pointDuration: 500
    readonly property int spinDuration: 900
    readonly property int driftDuration: 18000

    // The shaded edge under a face of this colour.
    function lipOf(face: color): color {
        return Qt.colorEqual(face, reward) ? rewardLip : Qt.tint(face, "#5C1A0B52")
    }

    // The colour that reads best on this one.
    function textOn(fill: color): color {
        return 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b > 0.55 ? ink : white
    }
}
