import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Order
import NeltoPos.Contact

// "/order": the cashier's working surface. It starts the loads every layout needs, answers F12,
// guards the way back and picks the layout: landscape (strictly wider than high) or portrait.
Rectangle {
    id: view
    objectName: "orderView"
    color: "white"
    implicitWidth: 1920
    implicitHeight: 1080

    readonly property var orders: Controllers.get("OrdersController")
    readonly property bool landscape: start.landscape(width, height)
    // Another route (a dialog, a page) is over the screen: its keys rest.
    property int ownDepth: 0
    readonly property alias cancelDialog: cancelDialog
    readonly property alias customerSheet: customerSheet

    OrderViewStart { id: start }
    AccessGate { id: dailySales; aclKey: "dashboards.sales.daily_sales" }

    // The customer sheet's search: the last text, 500 ms after the last key; Enter runs the
    // waiting search at once, so that it chooses among what was typed.
    function _handleSearch(text) { searchDebounce.run(text) }
    function _submitSearch(text) {
        searchDebounce.cancel()
        start.searchCustomers(text)
    }
    Debounce { id: searchDebounce; interval: 500; onTriggered: (text) => start.searchCustomers(text) }

    // The open-customer-sheet action every layout is given: the highlight back on the first row and
    // keyboard navigation off, no search of the last opening left waiting, the create button by
    // the stored role, and on desktop systems the search field focused as the sheet opens, so that
    // the keys typed right after the function key search (rather than reach the grid beneath).
    function _openCustomerTypeSheet() {
        const contacts = ContactScreens.contacts()
        if (contacts)
            contacts.resetHighlight()
        searchDebounce.cancel()
        customerSheet.showCreateButton = !Device.desktopSystem || start.storedAdmin()
        customerSheet.open()
        if (Device.desktopSystem && customerSheet.visible)
            customerSheet.list.searchFocusController.forceActiveFocus()
    }
    // The custom-order sheet of the phone layout: the cart lines of one product.
    function _openCustomOrderSheet() { customOrderSheet.open() }

    function handleConfirmCancelTransaction() { cancelDialog.open() }
    function cancelPressed() {
        if (start.mayCancelTransaction(dailySales.granted))
            handleConfirmCancelTransaction()
        else
            Snackbar.warning("Anda tidak punya akses")
    }

    Component.onCompleted: {
        ownDepth = Navigator.depth
        start.startOuter()
        start.startInner()
    }

    KeyBoardShortcuts {
        anchors.fill: parent
        keySet: [Qt.Key_F12]
        enabled: Navigator.depth <= view.ownDepth
        onShortcut: view.cancelPressed()
    }

    TapHandler {
        onTapped: view.forceActiveFocus()
    }
    // iOS has no back key: one drag step of more than 20 to the right goes back, once a drag. The
    // step that completes the drag threshold only sets where the steps are measured from.
    DragHandler {
        id: swipeBack
        objectName: "swipeBack"
        enabled: Device.os === "ios"
        target: null
        yAxis.enabled: false
        property real lastX: NaN
        property bool done: false
        onActiveChanged: { lastX = NaN; done = false }
        onTranslationChanged: {
            if (!active)
                return
            const step = translation.x - lastX
            lastX = translation.x
            if (!done && step > 20) {
                done = true
                view.orders.onBack()
            }
        }
    }

    Loader {
        id: layout
        objectName: "orderLayout"
        anchors.fill: parent
        sourceComponent: view.landscape ? tabletComponent : portraitComponent
    }
    Component {
        id: tabletComponent
        OrderTablet { openCustomerSheet: view._openCustomerTypeSheet }
    }
    Component {
        id: portraitComponent
        // The phone layout's region.
        Item {
            objectName: "portraitOrderRegion"
            PortraitOrder {
                anchors.fill: parent
                customerAction: view._openCustomerTypeSheet
                openCustomOrder: view._openCustomOrderSheet
            }
        }
    }

    // The order screen's own customer sheet: its search runs here, and on desktop systems only an
    // administrator may create a customer from it.
    SummaryActions {
        id: orderActions
        variant: "order"
        onCustomerActionRequested: view._openCustomerTypeSheet()
        // A split that waited for the customer goes on once one is chosen here.
        onSplitBillRequested: Navigator.goDialog("qrc:/qt/qml/NeltoPos/Order/ShowMenuSplitBill.qml",
                                                 { customerAction: view._openCustomerTypeSheet })
    }
    CustomerSheet {
        id: customerSheet
        objectName: "orderCustomerSheet"
        actions: orderActions
        handleSearch: view._handleSearch
        submitSearch: view._submitSearch
    }

    DraggableSheet {
        id: customOrderSheet
        objectName: "customOrderSheet"
        title: Tr.t("select_data")
        initialSize: 0.5
        minSize: 0
        maxSize: 0.8
        flickable: customOrderView.list
        OrdersCustomView {
            id: customOrderView
            anchors.fill: parent
            emptyAction: function () {
                view.orders.updateItems()
                customOrderSheet.close()
            }
        }
    }

    ModalAlertGlobalDesktop {
        id: cancelDialog
        objectName: "cancelTransactionDialog"
        title: Tr.t("cancel_transaction")
        message: Tr.t("cancel_transaction_confirmation")
        cancelText: Tr.t("cancel_leave_button")
        confirmText: Tr.t("confirm_leave_button")
        onCancel: close()
        onConfirm: {
            close()
            start.leaveToHome()
        }
    }

    Keys.onBackPressed: (event) => { event.accepted = true; view.orders.onBack() }
}
