import QtQuick
import NeltoPos.Ui

// The floor plan's list view away from tablets: four tiles a row, not scrolled. Active tables
// take the selection; an inactive one opens its option sheet, an empty place the create sheet.
Item {
    id: view
    objectName: "tableManagementMobile"
    property int floorCode: 1
    property string selectedTableId: ""
    property var tables: []
    property var occupiedPositions: []
    property var selectionAction: null
    readonly property var plan: Controllers.get("TableManagementController")
    readonly property bool loading: plan ? plan.isLoading : false
    readonly property real cellWidth: (width - 3 * 10) / 4

    Component.onCompleted: if (plan) plan.startGetAvailableTable(1)

    function tap(index) {
        const table = tables[index]
        if (!table)
            return
        if (table.is_active !== false) {
            if (typeof selectionAction === "function")
                selectionAction(table.is_available !== false, table.name || "", table.code || "", table.id || "")
            return
        }
        if (occupiedPositions.indexOf(index) >= 0)
            plan.showModalOption(index)
        else
            plan.setTable(index)
    }

    GridView {
        id: grid
        objectName: "tableList"
        anchors.fill: parent
        interactive: false
        model: view.tables.length
        cellWidth: view.cellWidth + 10
        cellHeight: view.cellWidth * 1.1 + 10
        delegate: Item {
            id: cell
            readonly property var table: view.tables[index] || ({})
            readonly property bool onFloor: (cell.table.floor ? cell.table.floor.code : 1) === view.floorCode
            readonly property bool chosen: cell.table.id !== undefined && cell.table.id === view.selectedTableId
            width: onFloor ? grid.cellWidth : 0
            height: onFloor ? grid.cellHeight : 0
            visible: onFloor
            Rectangle {
                objectName: "tableTile " + (cell.table.name || index)
                width: parent.width - 10
                height: parent.height - 10
                radius: 8
                color: "white"
                border.color: cell.chosen ? "#2D98DA" : "white"
                border.width: 2
                TableTile {
                    anchors.fill: parent
                    visible: !view.loading
                    table: cell.table
                    occupied: view.occupiedPositions.indexOf(index) >= 0
                    showSlotLabel: true
                    slotLabel: view.plan ? view.plan.slotLabel(index) : ""
                }
                TapHandler { onTapped: view.tap(index) }
            }
        }
    }
}
