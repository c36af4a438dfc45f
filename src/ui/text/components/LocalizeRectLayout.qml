import QtQuick

// An item with a place and size, a Qt.rect(), for each language.
Item {
    property alias localizedValues: rects.localizedValues

    x: rects.value?.x ?? 0
    y: rects.value?.y ?? 0
    width: rects.value?.width ?? 0
    height: rects.value?.height ?? 0

    Localizer { id: rects }
}
