import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// "/sales_invoices": the open orders and the completed sales as two tabs, and beside them the
// pane of the order the open-orders list chose. Opened from the order screen it has neither
// drawer nor back arrow and Escape leaves it.
Item {
    id: page
    objectName: "salesInvoiceView"
    implicitWidth: 1280
    implicitHeight: 800

    readonly property var invoices: Controllers.get("SalesInvoiceController")
    readonly property var orders: Controllers.get("SalesOrderController")
    readonly property bool fromOrderScreen: invoices ? invoices.isFromOrderScreen : false
    readonly property bool desktop: Device.desktopSystem
    readonly property string pagesFolder: "qrc:/qt/qml/NeltoPos/SalesInvoice/"
    readonly property alias tabBar: tabs
    readonly property alias lineSheet: moreMenu

    function close() { Navigator.close() }
    function checkOpenCashier() { TransactionScreen.checkOpenCashier() }
    // The line sheet of one parent line: its record, its cart line and its add-on lines.
    function modalMoreMenu(record, parentLine, addOns) { moreMenu.show(record, parentLine, addOns) }

    Component.onCompleted: {
        tabs.currentIndex = desktop ? 0 : 1
        TransactionScreen.open()
    }

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    KeyBoardShortcuts {
        objectName: "escapeKey"
        anchors.fill: parent
        keySet: [Qt.Key_Escape]
        // An open line sheet takes Escape for itself.
        onShortcut: moreMenu.opened ? moreMenu.close() : page.close()
    }

    AppBarModule {
        id: appBar
        objectName: "transactionAppBar"
        z: 1
        width: parent.width
        title: Tr.t("transaction")
        // From the order screen nothing leads; on desktop systems the back arrow, else the menu.
        hideBackNav: page.fromOrderScreen ? true : undefined
        leading: page.fromOrderScreen || page.desktop ? null : drawerButton
        onBackPressed: if (page.desktop) page.close()
    }

    UnfocusWidget {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                TabBar {
                    id: tabs
                    objectName: "transactionTabs"
                    Layout.fillWidth: true
                    background: Rectangle { color: "white" }
                    TransactionTab { objectName: "ordersTab"; text: page.desktop ? "Pending" : Tr.t("order") }
                    TransactionTab { objectName: "salesTab"; text: Tr.t("done") }
                }
                // Tapping a tab is the only way between the pages: a stack does not swipe.
                StackLayout {
                    objectName: "transactionPages"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: tabs.currentIndex
                    Loader {
                        objectName: "ordersPage"
                        source: page.pagesFolder + "SalesOrderListBuilder.qml"
                    }
                    Loader {
                        objectName: "salesPage"
                        Component.onCompleted: setSource(page.pagesFolder + "SalesInvoiceListBuilder.qml",
                                                         { isUnposted: false, openTime: "" })
                    }
                }
            }

            TransactionOrderPane {
                id: pane
                Layout.fillHeight: true
                orders: page.orders
                windowWidth: page.width
                onMoreRequested: (record, parentLine, addOns) => page.modalMoreMenu(record, parentLine, addOns)
            }
        }
    }

    ModalMoreMenu {
        id: moreMenu
        orders: page.orders
    }

    component TransactionTab: TabButton {
        id: tab
        implicitHeight: 52
        focusPolicy: Qt.NoFocus
        contentItem: CustomText {
            text: tab.text
            color: tab.checked ? Theme.primary : Theme.secondaryText
            weight: tab.checked ? Font.Bold : Font.DemiBold
            textAlign: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: "white"
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: tab.checked ? 3 : 1
                color: tab.checked ? Theme.primary : Theme.divider
            }
        }
    }

    Component {
        id: drawerButton
        DrawerButton { onClicked: drawerLoader.item.open() }
    }
    Loader {
        id: drawerLoader
        anchors.fill: parent
        z: 100
        active: !page.fromOrderScreen
        sourceComponent: DrawerFrame {}
    }
}
