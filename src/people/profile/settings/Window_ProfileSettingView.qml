import QtQuick
import QtQuick.Layouts
import Pimora.Ui
import Pimora.People

// The settings of the own profile: sound, look and language, then the account's entries.
Page {
    id: view

    required property Window_ProfileSetting controller
    readonly property UI_RegisterLoginPanel panel: controller.panel

    titleKey: "Settings_Title"
    backName: "backFromSettingPanelBtn"
    onBackClicked: view.controller.Back()

    ScrollColumn {
        Card {
            HeadingLabel { textKey: "Settings_Sound" }
            Toggle {
                objectName: "soundToggleBtn"
                textKey: "Settings_Sfx"
                checkable: false
                checked: !view.controller.sfxMuted
                onClicked: view.panel.SoundToggleClicked()
            }
            Toggle {
                objectName: "musicToggleBtn"
                textKey: "Settings_Music"
                checkable: false
                checked: !view.controller.musicMuted
                onClicked: view.panel.musicToggleClicked()
            }
        }

        Card {
            HeadingLabel { textKey: "Settings_Look" }
            RowLayout {
                spacing: Theme.gap

                ThemeChoice {
                    objectName: "lightBtn"
                    textKey: "Settings_Light"
                    glyph: "light_mode"
                    marked: view.controller.lightBtnEnabled
                    markName: "lightBtnEnabled"
                    onClicked: view.controller.OnSelectLight()
                }
                ThemeChoice {
                    objectName: "darkBtn"
                    textKey: "Settings_Dark"
                    glyph: "dark_mode"
                    marked: view.controller.darkBtnEnabled
                    markName: "darkBtnEnabled"
                    onClicked: view.controller.OnSelectDark()
                }
            }
            ListRow {
                objectName: "langBtn"
                glyph: "translate"
                textKey: "Settings_Language"
                subtitle: view.controller.langText
                chevron: true
                onClicked: view.controller.OpenLangSelet()
            }
        }

        Card {
            HeadingLabel { textKey: "Settings_Account" }
            ListRow {
                objectName: "regBtn"
                glyph: "how_to_reg"
                textKey: "Settings_Register"
                chevron: true
                visible: !view.controller.isVerified
                onClicked: view.panel.RegisterClicked()
            }
            ListRow {
                objectName: "loginBtn"
                glyph: "login"
                textKey: "Settings_Login"
                chevron: true
                visible: !view.controller.isVerified
                onClicked: view.panel.LoginClicked()
            }
            ListRow {
                objectName: "changePassBtn"
                glyph: "password"
                textKey: "Settings_ChangePassword"
                chevron: true
                visible: view.controller.changePassShown
                onClicked: view.panel.ChangePassClicked()
            }
            ListRow {
                objectName: "changeEmailBtn"
                glyph: "alternate_email"
                textKey: "Settings_ChangeEmail"
                chevron: true
                onClicked: view.panel.ChangeEmailClicked()
            }
            ListRow {
                objectName: "blockedFriendsBtn"
                glyph: "block"
                textKey: "Settings_BlockedUsers"
                chevron: true
                onClicked: view.panel.BlockedFriendsClicked()
            }
            ListRow {
                objectName: "giftCodeBtn"
                glyph: "redeem"
                tint: Theme.reward
                textKey: "Settings_GiftCode"
                chevron: true
                onClicked: view.panel.GiftCodeClicked()
            }
        }

        Card {
            HeadingLabel { textKey: "Settings_Help" }
            ListRow {
                objectName: "faqBtn"
                glyph: "help"
                textKey: "Settings_Faq"
                chevron: true
                visible: view.controller.faqShown
                onClicked: view.panel.FaqClicked()
            }
            ListRow {
                objectName: "policyBtn"
                glyph: "gavel"
                textKey: "Settings_Policy"
                chevron: true
                visible: view.controller.policyShown
                onClicked: view.panel.PolicyClicked()
            }
        }

        ButtonRow {
            QuietButton {
                objectName: "signOutBtn"
                textKey: "Settings_SignOut"
                glyph: "logout"
                visible: view.controller.isVerified
                onClicked: view.controller.SignOut()
            }
            DangerButton {
                objectName: "deleteAccountBtn"
                textKey: "Settings_DeleteAccount"
                glyph: "delete_forever"
                visible: view.controller.deleteAccountShown
                onClicked: view.controller.DeleteAccount()
            }
        }
    }
}
