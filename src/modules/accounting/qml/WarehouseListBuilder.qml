import QtQuick
import NeltoPos.Ui
import NeltoPos.Accounting

// The warehouse picker: the local warehouses by name, searched by name or code, read on a page
// at a time while scrolling. A tap hands the warehouse to the caller through `tap`; opened
// through the navigator, the warehouse also answers the route, so the caller waiting on the
// sheet gets it and the sheet closes with its route.
DraggableSheet {
    id: sheet
    objectName: "warehouseListBuilder"
    // Registered on construction; the container hands back the instance already shared.
    property var controller: TaxWarehousePickers.warehousesController()
    // False for a caller that opens the sheet itself and closes it in its own `tap` handler.
    property bool answersRoute: true
    readonly property var rows: controller ? controller.warehousesList : []
    readonly property alias scrollController: list.scroller

    signal tap(var warehouse)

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
        objectName: "warehouseList"
        anchors.fill: parent
        hintSearch: Tr.t("search") + " " + Tr.t("warehouse")
        showFilter: false
        slidable: false
        ignoreOffline: true
        isLoadingMore: sheet.controller.isLoadingMore
        itemCount: sheet.rows.length
        onSearch: (text) => search.run(text)
        onRefresh: sheet.controller.startGet("")
        onLoadMore: {
            if (sheet.controller.totalWarehouses > sheet.rows.length && !sheet.controller.isLoadingMore)
                sheet.controller.loadMore()
        }

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var warehouse: sheet.rows[index] || ({})
                objectName: "warehouseRow " + (warehouse.name || "")
                width: parent ? parent.width : 0
                implicitHeight: 56
                color: tap.pressed ? Theme.canvas : "white"
                CustomText {
                    x: 20
                    width: parent.width - 40
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.warehouse.name || ""
                    color: Theme.darkText
                    size: 16
                    maxLines: 1
                    elide: Text.ElideRight
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: {
                        const chosen = row.warehouse
                        sheet.tap(chosen)
                        if (sheet.answersRoute)
                            Navigator.close(chosen)
                    }
                }
            }
        }
    }
}
