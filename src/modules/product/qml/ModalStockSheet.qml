import QtQuick
import NeltoPos.Ui
import NeltoPos.Product

// The stock sheet of one item: titled with the item's name, its rows read from the server each
// time it opens.
DraggableSheet {
    id: sheet
    objectName: "stockSheet"
    property string itemId: ""
    property string itemName: ""
    // The stock controller (the page's registered one; tests give their own).
    property var stock: Controllers.get("InventoryStockController")

    title: Tr.t("product") + " " + itemName
    closeOnTap: false

    ModalStock {
        anchors.fill: parent
        stocks: sheet.stock ? sheet.stock.stocks : []
        isLoading: sheet.stock ? sheet.stock.isLoading : false
    }

    Component.onCompleted: if (stock) stock.load(itemId)
}
