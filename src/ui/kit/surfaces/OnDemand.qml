import QtQuick

// Its one child exists only while it is `wanted`, and takes this item's place in the parent. For a large part of a view
// that is seldom seen. It is no Loader, because Qt 6.4's cannot make a bound component.
Repeater {
    property bool wanted: false

    model: wanted ? 1 : 0
}
