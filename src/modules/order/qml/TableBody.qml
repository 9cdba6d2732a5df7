import QtQuick
import NeltoPos.Ui

// The tables of a floor as tiles: the grid view on tablets, the list view elsewhere. A tap on an
// active table hands (available, name, code, id) to the selection action.
Item {
    id: body
    objectName: "tableBody"
    property int floorCode: 1
    property string selectedTableId: ""
    property var tables: []
    property var occupiedPositions: []
    // function(available, name, code, id)
    property var selectionAction: null

    Loader {
        anchors.fill: parent
        sourceComponent: Device.isTablet ? landscapeView : mobileView
    }
    Component {
        id: landscapeView
        TableManagementLandscape {
            floorCode: body.floorCode
            selectedTableId: body.selectedTableId
            tables: body.tables
            occupiedPositions: body.occupiedPositions
            selectionAction: body.selectionAction
        }
    }
    Component {
        id: mobileView
        TableManagementMobile {
            floorCode: body.floorCode
            selectedTableId: body.selectedTableId
            tables: body.tables
            occupiedPositions: body.occupiedPositions
            selectionAction: body.selectionAction
        }
    }
}
