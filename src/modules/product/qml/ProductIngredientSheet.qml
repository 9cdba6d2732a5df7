import QtQuick
import NeltoPos.Ui
import NeltoPos.Product

// The recipe's item sheet: the item picker in a sheet; a tap answers the sheet's route with the item.
DraggableSheet {
    id: sheet
    objectName: "productIngredientSheet"
    closeOnTap: false
    flickable: picker.scroller

    ProductIngredientListBuilder {
        id: picker
        anchors.fill: parent
        onSelect: (item) => Navigator.close(item)
    }
}
