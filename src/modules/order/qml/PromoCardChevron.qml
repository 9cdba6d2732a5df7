import QtQuick
import NeltoPos.Ui

// A promotion card's chevron, turned up while the card is open.
Icon {
    property bool expanded: false
    name: "arrow_down"
    size: 20
    color: Theme.subtle
    rotation: expanded ? 180 : 0
}
