import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The landscape order screen. Desktop systems: the grid cart beside the promotion column and the
// payment summary, the function-key bar below. Tablets: the product side beside the order summary.
Item {
    id: landscape
    objectName: "landscapeOrder"
    property var openCustomerSheet: null
    readonly property var orders: Controllers.get("OrdersController")
    readonly property bool desktop: Device.desktopSystem
    property var pendingSyncDone: null

    function openCustomer() {
        if (typeof openCustomerSheet === "function")
            openCustomerSheet()
    }

    OrderViewStart {
        id: start
        onSyncEnded: {
            const done = landscape.pendingSyncDone
            landscape.pendingSyncDone = null
            if (typeof done === "function")
                done()
        }
    }

    AppBarTransaction {
        id: appBar
        objectName: "orderAppBar"
        width: parent.width
        z: 2
        title: landscape.desktop ? (landscape.orders ? landscape.orders.userName : "") : Tr.t("cashier")
        appVersion: landscape.orders ? landscape.orders.appVersion : ""
        buildNumber: landscape.orders ? landscape.orders.buildNumber : ""
        onlineFirst: function (done) { landscape.pendingSyncDone = done; start.syncNow() }
        onSyncDone: if (landscape.orders) landscape.orders.startGet()
        onNavigate: (route, args) => Navigator.go(route, args)
    }

    Rectangle {
        id: body
        objectName: "orderBody"
        anchors.top: appBar.bottom
        width: parent.width
        height: parent.height - appBar.height
        color: landscape.desktop ? "#F5F7F8" : "white"

        // Desktop systems: 4 : 1 between the working area and the function-key bar; the working area
        // 4 : 1 between the grid cart and the promotion column.
        Item {
            visible: landscape.desktop
            anchors.fill: parent
            Item {
                id: workArea
                width: parent.width
                height: parent.height * 4 / 5
                // The editable grid cart's region.
                Loader {
                    id: gridCartRegion
                    objectName: "gridCartRegion"
                    x: 12
                    y: 12
                    width: (workArea.width - 12) * 4 / 5 - 12
                    height: parent.height - 12
                    active: landscape.desktop
                    sourceComponent: OrderDesktopListBuilder {}
                }
                ColumnLayout {
                    objectName: "promoColumn"
                    x: gridCartRegion.x + gridCartRegion.width + 12
                    y: 12
                    width: workArea.width - x - 12
                    height: workArea.height - 12
                    spacing: 12
                    PromoGotWidget {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: 2
                    }
                    PromoCatalogWidget {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: 2
                    }
                    SummaryPayment {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: 3
                    }
                }
            }
            // No order summary shows here, yet the sale starts as the summary starts it: the
            // transaction settings made sure of, then their default customer put on the sale.
            Loader {
                active: landscape.desktop
                sourceComponent: Component {
                    Item {
                        SummaryPanel { id: desktopPanel }
                        Component.onCompleted: desktopPanel.applyDefaultCustomer()
                    }
                }
            }
            // The function-key bar's region.
            Loader {
                objectName: "functionKeyRegion"
                y: workArea.height + 12
                width: parent.width
                height: parent.height - workArea.height - 12
                active: landscape.desktop
                sourceComponent: PanelButtons { customerAction: landscape.openCustomer }
            }
        }

        // Tablets: 3 : 2 between the product side and the order summary.
        RowLayout {
            visible: !landscape.desktop
            anchors.fill: parent
            spacing: 0
            // The tablet product side's region.
            Loader {
                objectName: "productSideRegion"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 3
                active: !landscape.desktop
                sourceComponent: Component { OrderTabletListBuilder {} }
            }
            // Built only where shown: the desktop's hidden summary would follow every cart change.
            Loader {
                objectName: "tabletSummaryRegion"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 2
                active: !landscape.desktop
                sourceComponent: Component {
                    SummaryOrder {
                        objectName: "tabletSummary"
                        showHeader: true
                        customerAction: landscape.openCustomer
                    }
                }
            }
        }
    }

    // Cash management on and no shift open: the veil that offers to open one.
    Loader {
        objectName: "cashOverlayRegion"
        anchors.fill: parent
        z: 3
        active: landscape.desktop && landscape.orders !== null && landscape.orders.showCashierOverlay
                && !landscape.orders.isCashierOpen
        sourceComponent: OrderCashManagement {}
    }

    // The app's drawer, away from desktop systems.
    Loader {
        anchors.fill: parent
        active: !landscape.desktop
        sourceComponent: Component { DrawerFrame { } }
    }
}
