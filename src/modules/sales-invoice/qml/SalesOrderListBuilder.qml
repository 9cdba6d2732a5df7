import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// The open-orders tab: search, filter, day headings, swipe cancel/delete, arrow keys and Enter,
// and the hand-off of an order to the cart (a tablet shows it in the transaction screen's pane).
Item {
    id: root
    objectName: "salesOrderList"
    readonly property var ctl: Controllers.get("SalesOrderController")
    readonly property var orders: ctl ? ctl.orders : []
    // A tablet: neither a phone nor a desktop system.
    readonly property bool paneForm: !Device.desktopSystem && !Device.isPhone
    // The saved transactions: a tap picks the order (a canceled one does nothing) and every
    // order but a canceled one can be canceled.
    property bool pickMode: false
    readonly property alias filterSheet: filterSheet
    readonly property alias statusSheet: statusSheet
    signal picked(var order)

    function tapRow(i, order) {
        if (pickMode) {
            if (order.status !== "canceled")
                picked(order)
            return
        }
        if (ctl.detail && ctl.detail.id === order.id) {
            ctl.changeDataDetail(0, {})
            return
        }
        if (paneForm)
            ctl.changeDataDetail(i, order)
        else
            handOff.open(order)
    }
    function loadMoreRule() {
        // The saved transactions read a next page only online: offline they are the local orders.
        if (pickMode && !Connectivity.isConnected)
            return
        if (ctl.hasNextPage && !ctl.isLoadingMore)
            ctl.startLoadmore()
    }

    SalesOrderHandOff { id: handOff }

    Component.onCompleted: {
        // The keyboard starts again from the first row.
        ctl.highlightIndex = 0
        ctl.isHighlighting = false
        // The list opens on the orders in process until another status is applied.
        if (pickMode) {
            SalesOrderRows.savedTransactionsOpened()
        } else {
            ctl.startInitialData("")
            ctl.startChangeValueFilterTransaction("reset_value_filter", "reset")
        }
        // The search box takes the keys once the page has settled in.
        if (Device.desktopSystem)
            focusLater.run("")
    }
    Component.onDestruction: focusLater.cancel()
    Debounce { id: focusLater; interval: 800; onTriggered: list.searchField.forceActiveFocus() }

    Debounce { id: searchDebounce; interval: 500; onTriggered: (t) => root.ctl.startInitialData(t) }

    KeyBoardShortcuts {
        anchors.fill: parent
        keySet: [Qt.Key_Down]
        onShortcut: {
            root.ctl.isHighlighting = true
            root.ctl.highlightNextItem()
            list.scroller.contentY = Math.min(list.scroller.contentY + 100,
                                              Math.max(0, list.scroller.contentHeight - list.scroller.height))
            root.loadMoreRule()
        }
        KeyBoardShortcuts {
            anchors.fill: parent
            keySet: [Qt.Key_Up]
            onShortcut: {
                root.ctl.isHighlighting = true
                root.ctl.highlightPreviousItem()
                list.scroller.contentY = Math.max(0, list.scroller.contentY - 100)
            }
            Item {
                anchors.fill: parent
                Keys.onReturnPressed: {
                    if (root.orders.length > 0)
                        root.tapRow(root.ctl.highlightIndex, root.orders[Math.min(root.ctl.highlightIndex, root.orders.length - 1)])
                }
                ContainerList {
                    id: list
                    objectName: "orderList"
                    anchors.fill: parent
                    itemCount: root.orders.length
                    isLoading: root.ctl.isLoading
                    isLoadingMore: root.ctl.isLoadingMore
                    isFilter: root.ctl.isFiltered
                    showFilter: true
                    slidable: false
                    refreshing: root.pickMode && SalesOrderRows.savedRefreshing
                    emptyImage: emptyOrders
                    hintSearch: Tr.t("search") + " " + Tr.t("transaction")
                    headerText: (i) => {
                        const heading = SalesOrderRows.dayHeader(root.orders, i)
                        return root.pickMode && heading === "Today" ? Tr.t("today") : heading
                    }
                    headerDelegate: Component {
                        Rectangle {
                            property string headerText: ""
                            width: parent ? parent.width : 0
                            height: 40
                            color: "#F5F7F8"
                            CustomText {
                                objectName: "dayBand"
                                anchors.verticalCenter: parent.verticalCenter
                                x: 16
                                text: parent.headerText
                                weight: Font.Bold
                                color: Theme.secondaryText
                            }
                        }
                    }
                    rowDelegate: Component {
                        SalesOrderRow {
                            order: root.orders[index] || ({})
                            action: root.pickMode ? (order.status === "canceled" ? "delete" : "cancel")
                                                  : SalesOrderRows.swipeAction(order.status || "")
                            highlighted: index === root.ctl.highlightIndex && root.ctl.isHighlighting
                            savedForm: root.pickMode
                            showOrderType: !root.pickMode && SalesOrderRows.restaurant()
                            showMore: root.pickMode || !Device.desktopSystem || SalesOrderRows.isAdmin()
                            onTapped: root.tapRow(index, order)
                            onActionTapped: (action) => root.ctl.startChooseButtonAction(order, action)
                        }
                    }
                    onSearch: (text) => searchDebounce.run(text)
                    onLoadMore: root.loadMoreRule()
                    onRefresh: {
                        if (root.pickMode)
                            SalesOrderRows.refreshSavedTransactions()
                        else
                            root.ctl.startInitialData(root.ctl.searchController)
                    }
                    onFilterPressed: filterSheet.open()
                }
            }
        }
    }

    ModalFilterTransaction {
        id: filterSheet
        objectName: "filterSheet"
        dateText: root.ctl.dateController
        statusText: root.ctl.statusFilterController
        selectedDate: root.ctl.pendingDate ? new Date(root.ctl.pendingDate) : new Date()
        onDateSelected: (d) => root.ctl.startChangeValueFilterTransaction("change_date", d)
        onStatusPressed: statusSheet.open()
        onReset: root.ctl.startChangeValueFilterTransaction("reset_value_filter", "reset")
        onApply: { root.ctl.startChangeValueFilterTransaction("save_filter", ""); close() }
        // Choices that were not applied are dropped whichever way the sheet closes.
        onClosed: root.ctl.startChangeValueFilterTransaction("reset_value_filter", "")
    }

    Component {
        id: emptyOrders
        Column {
            objectName: "ordersEmptyState"
            spacing: 8
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 96
                source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
                fillMode: Image.PreserveAspectFit
            }
            CustomText {
                objectName: "emptyText"
                width: parent.width
                textAlign: Text.AlignHCenter
                text: Tr.t("empty_transactions")
                size: 16
                weight: Font.Bold
                color: Theme.darkText
            }
            TextButton {
                objectName: "emptyTryAgain"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Tr.t("try_again")
                onClicked: list.refresh()
            }
        }
    }

    DraggableSheet {
        id: statusSheet
        objectName: "statusSheet"
        hideTitle: true
        Column {
            width: parent ? parent.width : 0
            Repeater {
                model: root.ctl.statusOptions
                delegate: Item {
                    required property var modelData
                    width: parent.width
                    height: 56
                    objectName: "status_" + modelData.key
                    CustomText {
                        objectName: "statusText"
                        anchors.centerIn: parent
                        text: Tr.t(modelData.value)
                        size: 20
                        textAlign: Text.AlignHCenter
                        color: modelData.key === root.ctl.pendingStatus ? "#2D98DA" : Theme.darkText
                    }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#EDEEF1" }
                    TapHandler {
                        onTapped: {
                            statusSheet.close()
                            root.ctl.startChangeValueFilterTransaction("change_status", modelData)
                        }
                    }
                }
            }
        }
    }
}
