import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// One product of the portrait grid: the shared product tile in its phone form (its tap and minus
// corner follow the phone's rules).
Item {
    id: cell
    objectName: "gridProductOrder"
    property var entry: ({})
    implicitHeight: tile.implicitHeight

    ProductGridTile {
        id: tile
        width: cell.width
        entry: cell.entry
        layout: "phone"
    }
}
