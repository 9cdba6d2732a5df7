import QtQuick
import NeltoPos.Ui

// The recipe's unit sheet: the shared unit picker in a sheet; a tap answers the sheet's route with the unit.
DraggableSheet {
    id: sheet
    objectName: "ingredientUnitSheet"
    closeOnTap: false
    readonly property string unitPickerPage: "qrc:/qt/qml/NeltoPos/ProductAttributes/UnitsListBuilder.qml"
    flickable: picker.item && picker.item.scroller ? picker.item.scroller : null

    Loader {
        id: picker
        objectName: "unitPicker"
        anchors.fill: parent
        source: sheet.unitPickerPage
        onLoaded: {
            item.onTap = (unit) => Navigator.close(unit)
        }
    }
}
