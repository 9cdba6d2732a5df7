import QtQuick
import NeltoPos.Ui

// The catalogue's book mark: two pages of an open book.
Item {
    id: icon
    property real size: 20
    property color tint: Theme.accent
    width: size
    height: size
    Rectangle { x: 0; y: icon.size * 0.15; width: icon.size * 0.46; height: icon.size * 0.7; radius: 2; color: icon.tint }
    Rectangle { x: icon.size * 0.54; y: icon.size * 0.15; width: icon.size * 0.46; height: icon.size * 0.7; radius: 2; color: icon.tint; opacity: 0.7 }
}
