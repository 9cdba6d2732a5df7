import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// One catalogue entry as a tile of the product grid (tablet side and phone grid).
Rectangle {
    id: tile
    property var entry: ({})
    // "tablet" or "phone": which layout's tap rules apply.
    property string layout: "tablet"
    color: "white"
    radius: 8
}
