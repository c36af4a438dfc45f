import QtQuick

// Shows the variant of a part of the screen that suits the language's direction.
Loader {
    required property Component ltr
    required property Component rtl

    sourceComponent: Theme.rtl ? rtl : ltr
}
