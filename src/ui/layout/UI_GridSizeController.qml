import QtQuick

// A grid that so many cells fill exactly. Its children take `cellWidth` and `cellHeight`.
Grid {
    property int horizontalCount: 1
    property int verticalCount: 1
    // What the cells are to fill.
    property Item mainRect: parent

    readonly property real cellWidth: share(mainRect?.width - leftPadding - rightPadding, columnSpacing, horizontalCount)
    readonly property real cellHeight: share(mainRect?.height - topPadding - bottomPadding, rowSpacing, verticalCount)

    function share(room: real, ownGap: real, count: int): real {
        // A direction's own spacing is -1 until it is set.
        const gap = ownGap < 0 ? spacing : ownGap
        return count > 0 && room > 0 ? Math.max(0, (room - gap * (count - 1)) / count) : 0
    }

    columns: horizontalCount
}
