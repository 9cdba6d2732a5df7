import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// The completed sales grouped by day, newest first: the ordinary list (the transaction screen's
// second tab) or, with isUnposted, the unposted sales made since a shift opened.
Item {
    id: root
    objectName: "salesInvoiceList"
    property bool isUnposted: false
    // The shift's open time, "yyyy-MM-ddThh:mm:ss".
    property string openTime: ""

    readonly property var controller: Controllers.get("SalesInvoiceController")
    readonly property var orders: Controllers.get("OrdersController")
    readonly property bool desktop: Device.desktopSystem
    readonly property bool phone: Device.deviceType === "phone"
    readonly property bool unpostedMode: controller ? controller.isUnpostedOnly : false
    // The rows as drawn: the sales of the current mode by day, days left empty dropped. The
    // highlight and Enter count positions in them, across days.
    readonly property var rows: controller ? controller.invoiceRows : null
    readonly property var groupOffsets: rows ? rows.groupOffsets : []
    readonly property bool adminFlag: !!(orders && orders.isAdmin === true)
    // The sale waiting for its deletion while the dialogs are open.
    property var pendingSale: null
    readonly property alias deleteDialogs: confirmDelete

    function firstLoad() {
        if (!controller)
            return
        if (isUnposted)
            controller.getUnsyncedOnActiveShift(openTime)
        else
            controller.loadFirstPage()
    }
    function openSale(sale) {
        if (!sale)
            return
        controller.isDetailTransaction = true
        controller.changeValueObjectPrinter(sale)
        Navigator.go("/sales_invoice_detail", sale)
    }
    function nextPage() {
        if (!controller || isUnposted || controller.isLoadingMore || !controller.hasNextPage)
            return
        if (!Connectivity.isConnected)
            return
        controller.loadMore()
    }
    function scrollBy(pixels) {
        const view = list.scroller
        if (!view || !list.visible)
            return
        const top = view.originY
        const bottom = view.originY + Math.max(0, view.contentHeight - view.height)
        scrollAnimation.target = view
        scrollAnimation.to = Math.max(top, Math.min(bottom, view.contentY + pixels))
        scrollAnimation.restart()
    }
    function handleDelete(sale) {
        pendingSale = sale
        confirmDelete.open()
    }

    Component.onCompleted: {
        firstLoad()
        if (desktop)
            focusDelay.start()
    }

    Timer { id: focusDelay; interval: 800; onTriggered: list.searchField.forceActiveFocus() }
    NumberAnimation { id: scrollAnimation; property: "contentY"; duration: 200; easing.type: Easing.InOutQuad }

    KeyBoardShortcuts {
        anchors.fill: parent
        keySet: [Qt.Key_Down]
        onShortcut: {
            if (!root.desktop)
                return
            root.controller.isKeyboardNavigation = true
            root.controller.highlightNextItem()
            root.scrollBy(100)
            root.nextPage()
        }
    }
    KeyBoardShortcuts {
        anchors.fill: parent
        keySet: [Qt.Key_Up]
        onShortcut: {
            if (!root.desktop)
                return
            root.controller.isKeyboardNavigation = true
            root.controller.highlightPreviousItem()
            root.scrollBy(-100)
        }
    }
    KeyBoardShortcuts {
        anchors.fill: parent
        keySet: [Qt.Key_Return]
        onShortcut: if (root.desktop) root.openSale(root.rows.saleAt(root.controller.highlightIndex))
    }
    KeyBoardShortcuts {
        anchors.fill: parent
        keySet: [Qt.Key_Enter]
        onShortcut: if (root.desktop) root.openSale(root.rows.saleAt(root.controller.highlightIndex))
    }

    ContainerList {
        id: list
        objectName: "invoiceList"
        anchors.fill: parent
        // Online the rows are the server page, offline the local sales: either one shows the list.
        itemCount: root.controller ? Math.max(root.rows.count, root.controller.invoiceCount) : 0
        isLoading: root.controller ? root.controller.isLoading : false
        isLoadingMore: root.controller ? root.controller.isLoadingMore : false
        hintSearch: Tr.t("search") + " " + Tr.t("transaction")
        showFilter: false
        stickyHeader: true
        rowModel: root.rows
        showStickyHeaderLoadMore: true
        slidable: !root.desktop || root.adminFlag
        loadmoreWidget: Component {
            Item {
                height: 100
                Spinner { anchors.centerIn: parent; visible: root.controller && root.controller.isLoadingMore }
            }
        }
        bottomSearchWidget: Component { UnpostedBanner { controller: root.controller; isUnposted: root.isUnposted } }
        emptyImage: Component {
            SalesInvoiceEmptyState {
                text: root.isUnposted ? Tr.t("desc_empty_unposted_transactions") : Tr.t("desc_empty_transactions")
                onTryAgain: list.refresh()
            }
        }
        stickyHeaderDelegate: Component {
            StickyHeader {
                objectName: "dayHeader"
                title: group ? InvoiceRows.dayTitle(group.group) : ""
                color: root.unpostedMode ? "#FDEDF0" : "#F5F7F8"
            }
        }
        stickyRowDelegate: Component {
            // The row shows its own roles; the whole sale is made only when it is opened or deleted.
            SalesInvoiceRow {
                roles: rowRoles
                highlighted: root.controller.isKeyboardNavigation && index === root.controller.highlightIndex
                showMore: !root.desktop || root.adminFlag
                paneRatio: root.phone ? 0.5 : 0.25
                onOpened: root.openSale(root.rows.saleAt(index))
                onDeleteRequested: root.handleDelete(root.rows.saleAt(index))
            }
        }
        onSearch: (text) => root.controller.handleSearch(text)
        onLoadMore: root.nextPage()
        onRefresh: root.controller.refreshList(root.isUnposted, root.openTime)
    }

    SalesInvoiceDeleteDialogs {
        id: confirmDelete
        controller: root.controller
        sale: root.pendingSale
    }
}
