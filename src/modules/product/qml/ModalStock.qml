import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// The stock sheet's body: one row per warehouse with its on-hand figure, and once the read has
// ended the total of the rows. A view: the sheet gives the controller's rows and loading flag.
Item {
    id: root
    // The stock rows as maps ({warehouse: {name}, quantity: {on_hand}, unit: {code}}).
    property var stocks: []
    property bool isLoading: false
    readonly property var rows: stocks || []
    readonly property real total: rows.reduce((sum, r) => sum + Number(r.quantity && r.quantity.on_hand || 0), 0)
    readonly property string totalText: rows.length === 0 ? "0" : ProductDetailRules.decimalText(total)

    implicitWidth: 760
    implicitHeight: 480

    Item {
        id: panel
        objectName: "stockPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 760)
        height: Math.min(parent.height, Device.windowHeight - 50)

        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            ContainerList {
                id: list
                objectName: "stockList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                showSearch: false
                slidable: false
                separatedList: false
                pagingEnabled: false
                isLoading: root.isLoading
                itemCount: root.rows.length
                rowDelegate: Rectangle {
                    id: stockRow
                    objectName: "stockRow"
                    readonly property var row: root.rows[index] || ({})
                    width: list.width
                    implicitHeight: rowColumn.implicitHeight + 20
                    color: index % 2 === 0 ? "white" : Theme.canvas
                    Column {
                        id: rowColumn
                        x: 20
                        y: 10
                        width: parent.width - 40
                        spacing: 2
                        CustomText {
                            objectName: "stockWarehouse"
                            width: parent.width
                            text: stockRow.row.warehouse && stockRow.row.warehouse.name ? stockRow.row.warehouse.name : "-"
                            size: 14
                            color: Theme.darkText
                        }
                        CustomText {
                            objectName: "stockOnHand"
                            width: parent.width
                            textAlign: Text.AlignRight
                            text: ProductDetailRules.decimalText(Number(stockRow.row.quantity && stockRow.row.quantity.on_hand || 0))
                                  + " " + (stockRow.row.unit && stockRow.row.unit.code ? stockRow.row.unit.code : "")
                            size: 14
                            weight: Font.Bold
                            color: Theme.darkText
                        }
                    }
                }
            }
            Rectangle {
                objectName: "stockTotalRow"
                visible: !root.isLoading
                Layout.fillWidth: true
                Layout.preferredHeight: 52
                color: Theme.lightGrey
                CustomText {
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Total"
                    size: 14
                    weight: Font.Bold
                    color: Theme.darkText
                }
                CustomText {
                    objectName: "stockTotal"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.totalText
                    size: 14
                    weight: Font.Bold
                    color: Theme.darkText
                }
            }
        }
    }
}
