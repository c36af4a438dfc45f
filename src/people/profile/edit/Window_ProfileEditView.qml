pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.Shell
import Pimora.People

// The edit page, on one of its two faces: the nickname with its price and the headline, or the choice of picture.
Page {
    id: view

    required property ProfilePage controller
    readonly property UI_RegisterLoginPanel panel: controller.panel

    titleKey: view.panel.isAvatarPage ? "Profile_ChangePicture" : "Profile_EditNickname"
    backName: "backFromEditProfilePanelBtn"
    onBackClicked: view.controller.Back()

    TapArea {
        objectName: "avatarInEditBtn"
        textKey: "Profile_ChangePicture"
        Layout.alignment: Qt.AlignHCenter
        onClicked: view.panel.avatarInEditBtnClicked()
        contentItem: Item {
            implicitWidth: Theme.largePicture
            implicitHeight: Theme.largePicture

            PlayerAvatar {
                objectName: "avatarImageInEditProfiel"
                size: Theme.largePicture
                avatarId: view.panel.previewAvatarId
                photoUrl: view.panel.previewUrl
                visible: view.panel.galleryPreview === ""
            }
            Avatar {
                objectName: "galleryPreview"
                size: Theme.largePicture
                source: view.panel.galleryPreview
                visible: view.panel.galleryPreview !== ""
            }
        }
    }

    // The nickname face
    ColumnLayout {
        objectName: "editNicknameAndAchivObjects"
        spacing: Theme.gap
        visible: !view.panel.isAvatarPage

        TextField {
            objectName: "newNicknameInput"
            placeholderKey: "Profile_NewNickname"
            glyph: "badge"
            maximumLength: 20
            inputMethodHints: Qt.ImhNoPredictiveText
            text: view.panel.newNicknameInput
            onTextEdited: view.panel.newNicknameInput = text
        }
        PrimaryButton {
            objectName: "submitChangesBtn"
            readonly property bool free: view.panel.nicknamePriceKnown && view.panel.nicknamePrice <= 0

            enabled: view.panel.nicknamePriceKnown
            art: view.panel.nicknamePriceKnown && !free ? "coin" : ""
            text: !view.panel.nicknamePriceKnown ? Texts.Get("Profile_Rename")
                  : free ? Texts.Get("Profile_RenameFree")
                  : Texts.Get("Profile_RenameFor", [Texts.Number(view.panel.nicknamePrice)])
            onClicked: view.panel.SubmitChangesClicked()
        }
        ListRow {
            objectName: "selectHeadlineBtn"
            glyph: "workspace_premium"
            textKey: "Profile_ChooseHeadline"
            subtitle: view.panel.headline
            subtitleColor: view.panel.headlineIsEarned ? Theme.headline : Theme.noHeadline
            chevron: true
            onClicked: view.panel.selectHeadlineClicked()
        }
    }

    // The picture face
    ScrollColumn {
        objectName: "editAvatarObjects"
        visible: view.panel.isAvatarPage

        Flow {
            objectName: "avatarListParent"
            Layout.fillWidth: true
            spacing: Theme.gap

            Repeater {
                model: view.panel.avatarRows

                AvatarItemInProfile {
                    id: cell

                    required property var modelData

                    objectName: "avatarItem"
                    avatarId: modelData.avatarId
                    zurAvatar: modelData.zurAvatar
                    isVip: modelData.isVip
                    selected: view.panel.galleryPreview === ""
                              && (isZurAvatar ? view.panel.previewUrl.endsWith(zurAvatar)
                                              : view.panel.previewUrl === "" && view.panel.previewAvatarId === avatarId)
                    onClicked: view.panel.SelectAvatarRow(cell.modelData.index)
                }
            }
        }
    }
    ButtonRow {
        visible: view.panel.isAvatarPage

        QuietButton {
            objectName: "selectFromGalleryBtn"
            textKey: "Profile_FromGallery"
            glyph: "photo_library"
            visible: view.panel.galleryShown
            onClicked: view.panel.selectFromGalleryClicked()
        }
        SuccessButton {
            objectName: "submitAvatarBtn"
            textKey: "Profile_SavePicture"
            glyph: "check"
            onClicked: view.panel.SubmitAvatarClicked()
        }
    }
    Spacer {}
}
