import QtQuick
import NeltoPos.Ui

// The product menu's unit sheet: the unit list under "Select Unit"; a choice goes to the cart,
// which takes the unit and closes the sheet.
DraggableSheet {
    id: sheet
    objectName: "menuUnitSheet"
    property var choices: []
    readonly property var orders: Controllers.get("OrdersController")
    flickable: units.scroller

    UnitConversionListBuilder {
        id: units
        anchors.fill: parent
        anchors.topMargin: 10
        choices: sheet.choices
        currentUnit: sheet.orders ? sheet.orders.menuUnitController : ""
        choose: (conversion) => sheet.orders.selectProductBaseUnit(conversion)
    }
}
