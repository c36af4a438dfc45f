pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.Chat

// A chat: its header, its messages, and the bar to write in, which says why not when the player may not. A friend's
// chat covers the screen under the header; a group's, the live chat and a game's lie inside another view.
Item {
    id: view

    required property ChatUiManager controller
    readonly property int template: controller.chatTemplate
    readonly property bool inGame: template === ChatUiManager.InGame
    readonly property bool friendChat: template === ChatUiManager.Friend
    readonly property bool publicChat: template === ChatUiManager.Group || template === ChatUiManager.Live
    readonly property real barHeight: inGame ? Theme.touchTarget : Theme.touchTarget + Theme.gap

    anchors.fill: parent

    TapBlocker { onPressed: view.forceActiveFocus() }
    Backdrop {
        anchors.fill: parent
        visible: view.friendChat
    }
    Rectangle {
        objectName: "chatBackgroundImage"
        anchors.fill: parent
        color: view.inGame ? view.controller.backColor : Theme.background
        visible: !view.friendChat
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: view.friendChat ? Theme.headerHeight : 0
        anchors.bottomMargin: view.controller.lift
        spacing: 0

        // A game's chat has no header: made only for the others, and kept once made.
        OnDemand {
            wanted: view.controller.topPanelShown
            kept: true

            RowLayout {
                objectName: "topPanel"
                spacing: Theme.gap
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.leftMargin: Theme.wideGap
                Layout.rightMargin: Theme.wideGap
                Layout.topMargin: Theme.tinyGap
                Layout.bottomMargin: Theme.tinyGap

                IconButton {
                    objectName: "closeButton"
                    glyph: "arrow_back"
                    textKey: "Back"
                    visible: view.friendChat
                    onClicked: view.controller.CloseClicked()
                }
                TapArea {
                    objectName: "iconButton"
                    padding: 0
                    enabled: view.friendChat
                    textKey: "Chat_Profile"
                    onClicked: view.controller.IconClicked()

                    contentItem: PlayerAvatar {
                        objectName: "icon"
                        size: Theme.smallPicture
                        avatarId: view.friendChat ? view.controller.avatarId : -1
                        photoUrl: view.controller.photoUrl
                        groupIconId: view.friendChat ? -1 : view.controller.groupIconId
                        vip: view.controller.showsVipBadge
                    }
                }
                ColumnLayout {
                    objectName: "nameAndAvatarHolder"
                    spacing: 0
                    Layout.fillWidth: true

                    HeadingLabel {
                        objectName: "title"
                        text: view.controller.title
                              || Texts.Get(view.template === ChatUiManager.Live ? "Chat_Live" : "Chat")
                        lines: 1
                    }
                    CaptionLabel {
                        objectName: "headline"
                        text: view.controller.headline
                        lines: 1
                        visible: view.friendChat && text !== ""
                        color: view.controller.hasHeadline ? Theme.headline : Theme.noHeadline
                    }
                }
                IconButton {
                    objectName: "optionsButton"
                    glyph: "more_vert"
                    textKey: "Chat_Options"
                    flat: true
                    visible: view.friendChat
                    onClicked: view.controller.OptionsClicked()
                }
            }
        }
        OnDemand {
            wanted: view.controller.topPanelShown
            kept: true

            Divider {}
        }

        Item {
            objectName: "pullingUpAndDownHolder"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ItemList {
                id: list

                objectName: "chatItemsParent"
                anchors.fill: parent
                anchors.leftMargin: view.inGame ? Theme.gap : Theme.wideGap
                anchors.rightMargin: view.inGame ? Theme.gap : Theme.wideGap
                topMargin: Theme.gap
                bottomMargin: Theme.gap
                spacing: view.inGame ? 0 : Theme.tinyGap
                model: view.controller.messages
                loading: view.controller.loading
                empty: !view.inGame && count === 0
                emptyKey: "Chat_Empty"
                emptyArt: "chat"
                // Only the bubbles in sight: a burst that takes the list to its end makes none above the screen.
                cacheBuffer: 0
                delegate: ChatRow { inGame: view.inGame }

                // The newest row is in view. Not `atYEnd`, which also asks for the bottom margin that
                // positionViewAtEnd leaves out.
                readonly property bool showsEnd: contentY + height >= originY + contentHeight - 1
                // While the newest row is in view it stays there, also when the room for the rows changes or a
                // change of language sizes them anew; a flick up lets it go.
                property bool keepsEnd: true

                onCountChanged: if (atYEnd || count < 3) Qt.callLater(positionViewAtEnd) // qmllint disable type
                onMovementEnded: keepsEnd = showsEnd
                onHeightChanged: if (keepsEnd && !moving) Qt.callLater(positionViewAtEnd) // qmllint disable type
            }
            ViewHost {
                anchors.centerIn: parent
                content: view.controller.loadingPanel
                visible: view.controller.loading && list.count === 0
            }
        }

        ColumnLayout {
            spacing: Theme.tinyGap
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.leftMargin: Theme.wideGap
            Layout.rightMargin: Theme.wideGap

            OnDemand {
                wanted: view.controller.levelIsLowShown
                kept: true

                Card {
                    objectName: "levelIsLowPanel"
                    padding: Theme.gap
                    color: Theme.primarySoft

                    RowLayout {
                        spacing: Theme.gap

                        Glyph { name: "lock"; color: Theme.primary }
                        Label {
                            objectName: "levelIsLowLevelNeeded"
                            text: Texts.Get("Chat_LevelNeeded", [view.controller.levelNeeded])
                        }
                    }
                }
            }
            ViewHost {
                content: view.controller.watchAdToChatInPublicBox
                visible: content !== null
                Layout.fillWidth: true
            }
            OnDemand {
                wanted: view.controller.registerShown || view.controller.buyVipShown
                        || view.controller.contactSupportShown
                kept: true

                ButtonRow {
                    PrimaryButton {
                        objectName: "registerButton"
                        textKey: "Chat_Register"
                        glyph: "person_add"
                        compact: true
                        visible: view.controller.registerShown
                        onClicked: view.controller.RegisterClicked()
                    }
                    RewardButton {
                        objectName: "buyVipButton"
                        textKey: "Chat_BuyVip"
                        art: "crown"
                        compact: true
                        visible: view.controller.buyVipShown
                        onClicked: view.controller.BuyVipClicked()
                    }
                    QuietButton {
                        objectName: "contactSupportButton"
                        textKey: "Chat_ContactSupport"
                        glyph: "support_agent"
                        compact: true
                        visible: view.controller.contactSupportShown
                        onClicked: view.controller.ContactSupportClicked()
                    }
                }
            }
        }

        Rectangle {
            objectName: "inputBar"
            color: view.inGame ? "transparent" : Theme.surface
            implicitHeight: view.barHeight
            Layout.fillWidth: true

            Rectangle {
                width: parent.width
                height: Theme.stroke / 2
                color: Theme.outline
                visible: !view.inGame
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                spacing: Theme.tinyGap

                RowLayout {
                    objectName: "inputLeftSideButtosHolder"
                    spacing: 0
                    visible: view.inGame || !view.controller.typing

                    IconButton {
                        objectName: "emojiButton"
                        glyph: "mood"
                        textKey: "Chat_Stickers"
                        flat: true
                        glyphColor: view.inGame ? view.controller.iconColor : Theme.primary
                        visible: view.controller.emojiShown
                        onClicked: view.controller.EmojiButtonClicked()
                    }
                    OnDemand {
                        wanted: view.template === ChatUiManager.Friend || view.template === ChatUiManager.Group

                        IconButton {
                            objectName: "suggestGameButton"
                            glyph: "sports_esports"
                            textKey: "Chat_SuggestGame"
                            flat: true
                            glyphColor: Theme.primary
                            enabled: view.controller.suggestGameUsable
                            onClicked: view.controller.SuggestGameClicked()
                        }
                    }
                }

                MessageInput {
                    id: input

                    objectName: "chatInputField"
                    text: view.controller.inputText
                    // The notice below says it with its picture; the field's own would show through it.
                    placeholderText: view.controller.noticeShown ? "" : view.controller.placeholder
                    smallPlaceholder: view.controller.placeholderSmall
                    enabled: view.controller.inputUsable
                    color: view.inGame ? view.controller.inputTextColor : Theme.text
                    placeholderColor: view.inGame ? view.controller.inputTextColor : Theme.mutedText
                    fieldColor: view.inGame ? view.controller.inputColor : Theme.background
                    implicitHeight: view.inGame ? Theme.touchTarget * 0.8 : Theme.touchTarget - Theme.gap
                    onTextEdited: view.controller.ChatInputOnValueChanged(text)
                    onAccepted: view.controller.OnSubmitInputField(text)
                    onActiveFocusChanged: activeFocus ? view.controller.ChatInputOnSelect()
                                                      : view.controller.ChatInputOnDeSelect()

                    Rectangle {
                        objectName: "chatIsNotAvailablePanel"
                        anchors.fill: parent
                        radius: height / 2
                        color: view.inGame ? view.controller.inputColor : Theme.disabled
                        visible: view.controller.noticeShown

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.wideGap
                            anchors.rightMargin: Theme.wideGap
                            spacing: Theme.gap

                            Glyph {
                                name: "speaker_notes_off"
                                size: Theme.smallIcon
                                color: view.inGame ? view.controller.inputTextColor : Theme.mutedText
                            }
                            Label {
                                objectName: "chatInputPlaceHolder"
                                text: view.controller.placeholder
                                lines: 1
                                color: view.inGame ? view.controller.inputTextColor : Theme.mutedText
                                font.pixelSize: view.controller.placeholderSmall || view.inGame ? Theme.captionSize
                                                                                             : Theme.bodySize
                                fit: Text.HorizontalFit
                                minimumPixelSize: Theme.captionSize
                            }
                        }
                    }
                }

                IconButton {
                    objectName: "sendButton"
                    glyph: "send"
                    textKey: "Chat_Send"
                    round: true
                    color: view.inGame ? view.controller.iconColor : Theme.primary
                    visible: view.inGame || !view.controller.typing
                    enabled: view.controller.sendUsable
                    onClicked: view.controller.SendNewChat(view.controller.inputText)
                }
                OnDemand {
                    wanted: view.template === ChatUiManager.InGame

                    IconButton {
                        objectName: "muteButton"
                        glyph: view.controller.muted ? "notifications_off" : "notifications"
                        textKey: "Chat_Mute"
                        flat: true
                        glyphColor: view.controller.iconColor
                        onClicked: view.controller.MuteButtonClicked()
                    }
                }
            }
        }
    }

    Connections {
        target: view.controller
        function onScrollToEnd() { Qt.callLater(list.positionViewAtEnd) } // qmllint disable type
    }
    Connections {
        target: Texts
        function onLanguageIndexChanged() { if (list.keepsEnd) Qt.callLater(list.positionViewAtEnd) } // qmllint disable type
    }

    Binding {
        target: view.controller
        property: "inputFieldHeight"
        value: input.height
    }
}
