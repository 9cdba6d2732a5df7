import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// One product of the portrait grid: the shared product tile in its phone form (its tap and minus
// corner follow the phone's rules).
Item {
    id: cell
    objectName: "gridProductOrder"
    property var entry: ({})
    // The feed's own record of the entry, in place of entry (see ProductGridTile).
    property var record
    implicitHeight: tile.implicitHeight

    ProductGridTile {
        id: tile
        width: cell.width
        entry: cell.entry
        record: cell.record
        layout: "phone"
    }
}
