import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The tax picker: the local taxes by name, searched by name or code, read on a page at a time
// while scrolling; the tax chosen in the cart carries a check mark. A tap hands the tax to the
// caller through `tap`; opened through the navigator, the tax also answers the route, so the
// caller waiting on the sheet gets it and the sheet closes with its route.
DraggableSheet {
    id: sheet
    objectName: "taxListBuilder"
    // Registered on construction whichever screen opens the picker; the container hands back the
    // instances already shared.
    property var controller: TaxWarehousePickers.taxController()
    property var cart: TaxWarehousePickers.cart()
    // False for a caller that opens the sheet itself and closes it in its own `tap` handler.
    property bool answersRoute: true
    readonly property var rows: controller ? controller.taxesList : []
    readonly property alias scrollController: list.scroller

    signal tap(var tax)

    flickable: list.scroller

    Component.onCompleted: controller.startGet("")
    Component.onDestruction: search.cancel()

    Debounce {
        id: search
        interval: 500
        onTriggered: (text) => sheet.controller.startGet(text)
    }

    ContainerList {
        id: list
        objectName: "taxList"
        anchors.fill: parent
        showFilter: false
        slidable: false
        ignoreOffline: true
        isLoading: sheet.controller.isLoading
        isLoadingMore: sheet.controller.isLoadingMore
        itemCount: sheet.rows.length
        onSearch: (text) => search.run(text)
        onLoadMore: {
            if (sheet.controller.totalTaxes > sheet.rows.length && !sheet.controller.isLoadingMore)
                sheet.controller.loadMore()
        }

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var tax: sheet.rows[index] || ({})
                readonly property bool chosen: sheet.cart !== null && (row.tax.name || "") !== ""
                                               && sheet.cart.taxText === row.tax.name
                objectName: "taxRow " + (tax.name || "")
                width: parent ? parent.width : 0
                implicitHeight: 64
                color: tap.pressed ? Theme.canvas : "white"
                Column {
                    x: 20
                    width: parent.width - 80
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    CustomText {
                        objectName: "taxName"
                        width: parent.width
                        text: row.tax.name || ""
                        color: Theme.darkText
                        size: 16
                        weight: Font.DemiBold
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                    CustomText {
                        objectName: "taxRate"
                        text: (row.tax.rate || 0) + "%"
                        color: Theme.hint
                        size: 14
                    }
                }
                Rectangle {
                    objectName: "taxChosen"
                    visible: row.chosen
                    width: 26; height: 26; radius: 13
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.success
                    Icon { anchors.centerIn: parent; name: "check"; color: "white"; size: 18; strokeWidth: 2.5 }
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: {
                        const chosen = row.tax
                        sheet.tap(chosen)
                        if (sheet.answersRoute)
                            Navigator.close(chosen)
                    }
                }
            }
        }
    }
}
