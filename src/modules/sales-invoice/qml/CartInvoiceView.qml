import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// The saved transactions: the open orders (in process at first) to take up again; a tap closes
// the page with the order, back closes it with none and the cart reads its settings again.
Item {
    id: root
    objectName: "cartInvoiceView"

    Rectangle { anchors.fill: parent; color: "white" }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            objectName: "appBar"
            title: Tr.t("saved_transaction")
            onBackPressed: {
                Navigator.close()
                SalesOrderRows.savedTransactionsClosed()
            }
        }
        SalesOrderListBuilder {
            Layout.fillWidth: true
            Layout.fillHeight: true
            pickMode: true
            onPicked: (order) => SalesOrderRows.pick(order)
        }
    }
}
