import QtQuick
import QtQuick.Shapes

// The nip of the open-cashier hint: a white triangle pointing up under a bubble placed "bottom",
// pointing down under one placed "top".
Shape {
    id: root
    property string position: "top"
    readonly property bool up: position === "bottom"

    implicitWidth: up ? 30 : 20
    implicitHeight: up ? 20 : 15
    antialiasing: true
    ShapePath {
        fillColor: "white"
        strokeColor: "transparent"
        startX: root.up ? 15 : 0
        startY: 0
        PathLine { x: root.up ? 0 : 20; y: root.up ? 20 : 0 }
        PathLine { x: root.up ? 30 : 10; y: root.up ? 20 : 15 }
        PathLine { x: root.up ? 15 : 0; y: 0 }
    }
}
