import QtQuick
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// "/sales_invoices_unposted_view": the sales of one cashier shift not yet posted to the server
// (argument: the shift's open time, "yyyy-MM-ddThh:mm:ss").
Rectangle {
    id: page
    objectName: "salesInvoicesUnpostedView"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844
    readonly property string openTime: {
        const a = Navigator.currentArgument
        return typeof a === "string" ? a : ""
    }

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        id: bar
        objectName: "unpostedAppBar"
        z: 1
        width: parent.width
        title: Tr.t("transaction_has_not_been_posted")
        onBackPressed: Navigator.close()
    }
    SalesInvoiceListBuilder {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        isUnposted: true
        openTime: page.openTime
    }
}
