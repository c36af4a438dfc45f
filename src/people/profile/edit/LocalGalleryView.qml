import QtQuick
import QtQuick.Dialogs
import Pimora.Ui

// What a desktop offers in place of a phone's gallery: a chooser of picture files.
FileDialog {
    title: Texts.Get("Profile_FromGallery")
    fileMode: FileDialog.OpenFile
    nameFilters: [Texts.Get("Profile_PictureFiles") + " (*.png *.jpg *.jpeg *.webp *.bmp *.gif)"]
}
