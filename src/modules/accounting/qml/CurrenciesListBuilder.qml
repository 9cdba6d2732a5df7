import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The currency picker over the bundled ISO list: shown, searched and marked by code; a tap hands
// the currency to the host.
Item {
    id: root
    objectName: "currenciesListBuilder"
    // The code of the currency marked as chosen; empty marks none.
    property string selectedId: ""
    readonly property var controller: ReferencePickers.currencies()
    readonly property var rows: controller.currencies

    signal pressItem(var currency)

    Component.onCompleted: controller.startGet()

    ContainerList {
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("currency")
        showFilter: false
        slidable: false
        pagingEnabled: false
        ignoreOffline: true
        isLoading: root.controller.isLoading
        itemCount: root.rows.length
        onSearch: (text) => root.controller.startSearch(text)
        rowDelegate: Component {
            ReferenceRow {
                readonly property var currency: root.rows[index] || ({})
                title: currency.code || ""
                marked: root.selectedId !== "" && currency.code === root.selectedId
                onTapped: root.pressItem(currency)
            }
        }
    }
}
