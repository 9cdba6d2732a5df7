import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The tax picker as the transaction settings show it: a draggable sheet titled "Select Tax" over
// the screen, the demo company's taxes in the local order by name, the one chosen in the cart checked.
Item {
    id: page
    Rectangle { anchors.fill: parent; color: Theme.canvas }

    QtObject {
        id: taxes
        readonly property var taxesList: [
            { id: "t-3", name: "PB1", code: "PB1", rate: 10 },
            { id: "t-1", name: "PPN", code: "", rate: 11 },
            { id: "t-4", name: "PPh 23", code: "PPH23", rate: 2 },
            { id: "t-2", name: "Pajak Jasa", code: "PJ", rate: 5 }
        ]
        readonly property bool isLoading: false
        readonly property bool isLoadingMore: false
        readonly property int totalTaxes: taxesList.length
        function startGet(text) {}
        function loadMore() {}
    }
    QtObject { id: cart; readonly property string taxText: "PPN" }

    Timer { running: true; interval: 50; onTriggered: sheet.open() }

    TaxListBuilder {
        id: sheet
        title: Tr.t("select_tax")
        controller: taxes
        cart: cart
    }
}
