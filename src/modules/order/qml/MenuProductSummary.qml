import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The product menu's summary sheet: the menu line with its quantity, name and total, then one
// indented row per add-on line.
DraggableSheet {
    id: sheet
    objectName: "menuProductSummary"
    readonly property var orders: Controllers.get("OrdersController")
    initialSize: 0.2
    maxSize: 0.4
    hideTitle: true
    Overlay.modal: Rectangle { color: "transparent" }

    ProductMenuActions { id: actions }
    readonly property var rows: { sheet.orders.menuLineTotal; return actions.summaryRows() }

    function money(amount) { return KitRules.money(Number(amount || 0), KitRules.symbol, KitRules.digits) }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 10
        Repeater {
            model: sheet.rows
            delegate: RowLayout {
                id: row
                required property var modelData
                objectName: "summaryRow " + (modelData.name || "")
                Layout.fillWidth: true
                Layout.leftMargin: modelData.addon ? 46 : 0
                spacing: 10
                Rectangle {
                    visible: !row.modelData.addon
                    width: 36; height: 36; radius: 18
                    color: Theme.primary
                    CustomText { anchors.centerIn: parent; text: String(row.modelData.quantity); color: "white"; weight: Font.Bold; size: 14 }
                }
                CustomText {
                    Layout.fillWidth: true
                    text: row.modelData.name || ""
                    weight: row.modelData.addon ? Font.Normal : Font.Bold
                    maxLines: 1
                    elide: Text.ElideRight
                    color: Theme.darkText
                }
                CustomText { text: sheet.money(row.modelData.total); color: Theme.darkText }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
