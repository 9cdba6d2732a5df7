import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The floor plan's grid view on tablets: four tiles a row, the legend below, pulled down to read
// the floor again. Only active tables take a tap.
Item {
    id: view
    objectName: "tableManagementLandscape"
    property int floorCode: 1
    property string selectedTableId: ""
    property var tables: []
    property var occupiedPositions: []
    property var selectionAction: null
    readonly property var plan: Controllers.get("TableManagementController")
    readonly property bool loading: plan ? plan.isLoading : false
    readonly property real screenWidth: Device.windowWidth > 0 ? Device.windowWidth : width
    readonly property real screenHeight: Device.windowHeight > 0 ? Device.windowHeight : height
    readonly property real cellWidth: (grid.width - 3 * 20) / 4
    readonly property real ratio: ((screenWidth - 224) / 2 - 10) / ((screenHeight - 10) / 2)

    function tap(index) {
        const table = tables[index]
        if (!table || table.is_active === false || typeof selectionAction !== "function")
            return
        selectionAction(table.is_available !== false, table.name || "", table.code || "", table.id || "")
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Spinner {
                anchors.centerIn: parent
                visible: view.loading
                width: 32
                height: 32
                color: Theme.primary
            }
            Column {
                objectName: "tablesEmpty"
                anchors.centerIn: parent
                visible: !view.loading && view.tables.length === 0
                spacing: 12
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: Qt.resolvedUrl("assets/images/global_empty_state.png")
                }
                CustomText { anchors.horizontalCenter: parent.horizontalCenter; text: Tr.t("no_data") }
            }
            GridView {
                id: grid
                objectName: "tableGrid"
                anchors.fill: parent
                anchors.margins: 12
                visible: !view.loading && view.tables.length > 0
                clip: true
                model: view.tables.length
                cellWidth: view.cellWidth + 20
                cellHeight: view.ratio > 0 ? view.cellWidth / view.ratio + 20 : view.cellWidth + 20
                onDragEnded: if (contentY < originY - 60 && view.plan) view.plan.startGetAvailableTable(view.floorCode)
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
                        width: parent.width - 20
                        height: parent.height - 20
                        radius: 8
                        color: cell.chosen ? "#EBF5FB" : "white"
                        border.color: cell.chosen ? "#2D98DA" : "white"
                        border.width: 2
                        TableTile {
                            anchors.fill: parent
                            visible: !view.loading
                            table: cell.table
                            occupied: view.occupiedPositions.indexOf(index) >= 0
                        }
                        TapHandler { onTapped: view.tap(index) }
                    }
                }
            }
        }
        Rectangle {
            objectName: "tableLegend"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            color: "white"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                Repeater {
                    model: [{ color: "#20BF6B", key: "available" }, { color: "#EB3B5A", key: "filled_with_guest" },
                            { color: "#D4C1A9", key: "not_available" }, { color: "#C9CED7", key: "no_table" }]
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Rectangle { width: 14; height: 14; radius: 3; color: modelData.color }
                        CustomText { text: Tr.t(modelData.key); size: 13 }
                    }
                }
            }
        }
    }
}
