import QtQuick
import NeltoPos.Ui
import "../../../src/modules/close-cashier"

// The close-cashier page over the stand-in's closed shift, for pictures (no controller, no server).
CloseCashier {
    width: 1280
    height: 800
    controller: QtObject {
        property bool loading: false
        property bool printing: false
        property string cashierName: "Sari Kasir"
        property string openTime: "Saturday, 26 December 2026 03.00 PM"
        property string closeTime: "Saturday, 26 December 2026 11.30 PM"
        property string cashSale: "Rp 225,000"
        property var nonCashRows: [{ "label": "QRIS", "value": "Rp 20,000" }]
        property string totalNonCashSale: "Rp 20,000"
        property string totalSales: "Rp 245,000"
        property string beginningBalance: "Rp 200,000"
        property string mutationIn: "Rp 50,000"
        property string mutationOut: "Rp 30,000"
        property string systemBalance: "Rp 250,000"
        property string endingBalance: "Rp 240,000"
        property string balanceDifference: "Rp -10,000"
        property bool differenceNegative: true
        property string completedCount: "1.250 Transaksi"
        property string canceledCount: "2 Transaksi"
        property string unsyncedCount: "2 Transaksi"
        property var unsyncedInvoices: ["INV-0001", "INV-0002"]
        property string totalDiscount: "Rp 15,000"
        property string totalTax: "Rp 5,000"
        property string serviceFee: "Rp 5,000"
        function handleEnter() { return true }
        function startPrint() {}
        function done() {}
    }
}
