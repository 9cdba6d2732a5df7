import QtQuick

// The dimming behind the open speed dial: black at half the dial's animation value (at most 50 %).
Rectangle {
    property real value: 0
    color: "black"
    opacity: Math.min(1, Math.max(0, value)) / 2
}
