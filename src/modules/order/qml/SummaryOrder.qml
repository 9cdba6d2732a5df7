import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The order summary: the right column of the tablet order screen (with its header) and the body
// of the phone page "/order_summary". It shows the cart's customer, order type and name, one row
// per line, the totals and the sale's actions; all state is the cart's and the customer book's.
Item {
    id: root
    // Opens the host's customer sheet (a function without arguments).
    property var customerAction: null
    // The phone page: the phone buttons instead of the tablet ones.
    property bool isPortrait: false
    // The order-type chip and the customer field (the tablet screen).
    property bool showHeader: false
    readonly property alias actions: actions
    readonly property alias panel: panel
    readonly property alias deleteDialog: deleteDialog
    readonly property alias customerSheet: ownSheet
    readonly property var cart: Controllers.get("OrdersController")
    readonly property var contacts: Controllers.get("ContactsController")
    readonly property var rows: panel.rows
    readonly property bool hasRows: rows ? rows.count > 0 : false
    readonly property string orderType: cart ? cart.orderType : "dine_in"
    readonly property bool namedType: orderType === "free_table" || orderType === "take_away"
    readonly property bool tableChosen: cart && (cart.tableName !== "" || cart.tableId !== "")
    readonly property var routeArgument: Navigator.currentArgument || ({})

    function runCustomerAction() { if (root.customerAction) root.customerAction() }
    function popupDeleteConfirm() { deleteDialog.open() }
    // The panel's own customer sheet (left Meta + W on the customer field).
    function openCustomerTypeSheet() { ownSheet.open() }
    function modalChooseOrderType() { Navigator.goDialog("qrc:/qt/qml/NeltoPos/Order/ModalChooseOrderType.qml") }
    function addItem() {
        if (Device.desktopSystem) {
            Navigator.close()
        } else if (root.routeArgument.from_sales_order_list === true) {
            Navigator.go("/order", root.routeArgument)
            root.cart.updateItems()
        } else {
            Navigator.close()
        }
    }

    SummaryPanel { id: panel }
    SummaryActions {
        id: actions
        onCustomerActionRequested: root.runCustomerAction()
        onSplitBillRequested: Navigator.goDialog("qrc:/qt/qml/NeltoPos/Order/ShowMenuSplitBill.qml",
                                                 { "customerAction": root.customerAction })
    }
    CustomerSheet { id: ownSheet; actions: actions }
    DialogDeleteAllProducts {
        id: deleteDialog
        deleteAction: function () {
            panel.deleteAll()
            deleteDialog.close()
        }
    }
    Connections {
        target: root.cart
        function onSummaryScrollToEnd() { list.positionViewAtEnd() }
    }
    KeyBoardShortcuts { anchors.fill: parent; keySet: [Qt.Key_Escape]; onShortcut: Navigator.close() }

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // ---- header: the order-type chip and the customer field
        Loader {
            objectName: "summaryHeader"
            active: root.showHeader
            visible: active
            Layout.fillWidth: true
            Layout.margins: active ? 16 : 0
            sourceComponent: RowLayout {
                spacing: 8
                Rectangle {
                    objectName: "orderTypeChip"
                    visible: panel.restaurant
                    Layout.preferredHeight: 48
                    Layout.maximumWidth: 150
                    Layout.preferredWidth: Math.min(150, chipRow.implicitWidth + 24)
                    radius: 8
                    color: Theme.pillBlue
                    RowLayout {
                        id: chipRow
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 8
                        spacing: 4
                        CustomText {
                            objectName: "orderTypeChipText"
                            Layout.fillWidth: true
                            text: Tr.t(root.orderType)
                            size: 14
                            weight: Font.DemiBold
                            color: Theme.accent
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                        Icon { name: "arrow_down"; size: 18; color: Theme.accent }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.modalChooseOrderType() }
                }
                Rectangle {
                    id: customerField
                    objectName: "customerField"
                    readonly property bool chosen: root.contacts && root.contacts.hasChoosedCustomer
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    radius: 8
                    border.width: 1
                    border.color: chosen ? Theme.accent : Theme.lightGrey
                    Component.onCompleted: panel.applyDefaultCustomer()
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 8
                        // A face: head and shoulders.
                        Item {
                            Layout.preferredWidth: 22
                            Layout.preferredHeight: 22
                            Rectangle { x: 6; y: 1; width: 10; height: 10; radius: 5; color: "transparent"; border.width: 2; border.color: customerField.chosen ? Theme.accent : Theme.muted }
                            Rectangle { x: 2; y: 13; width: 18; height: 9; radius: 4; color: "transparent"; border.width: 2; border.color: customerField.chosen ? Theme.accent : Theme.muted }
                        }
                        CustomText {
                            objectName: "customerName"
                            Layout.fillWidth: true
                            text: customerField.chosen ? (root.contacts.choosedCustomer.name || "") : Tr.t("select_customer")
                            size: 14
                            weight: Font.DemiBold
                            color: customerField.chosen ? Theme.darkText : Theme.muted
                            elide: Text.ElideRight
                            wrapMode: Text.NoWrap
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.runCustomerAction() }
                    KeyBoardShortcuts {
                        objectName: "customerSheetKeys"
                        anchors.fill: parent
                        keySet: [KeyBoardShortcuts.MetaLeft, Qt.Key_W]
                        onShortcut: root.openCustomerTypeSheet()
                    }
                }
            }
        }

        // ---- title: the line count, delete-all, split bill and the order-name line
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: root.showHeader ? 0 : 16
            spacing: 8
            CustomText {
                Layout.fillWidth: true
                text: Tr.t("order_summary")
                size: 16
                weight: Font.Bold
                color: Theme.darkText
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            CustomText {
                objectName: "itemCount"
                text: SummaryFormat.itemCountText(root.cart ? root.cart.lineCount : 0)
                size: 14
                color: Theme.secondaryText
                wrapMode: Text.NoWrap
            }
            Rectangle {
                objectName: "splitBillButton"
                visible: root.hasRows
                Layout.preferredHeight: 32
                Layout.preferredWidth: splitText.implicitWidth + 20
                radius: 16
                color: "white"
                border.color: Theme.accent
                CustomText {
                    id: splitText
                    anchors.centerIn: parent
                    text: Tr.t("split_bill")
                    size: 12
                    weight: Font.DemiBold
                    color: Theme.accent
                    wrapMode: Text.NoWrap
                }
                MouseArea { anchors.fill: parent; onClicked: actions.isItemsExist("split") }
            }
            Icon {
                objectName: "deleteAllIcon"
                visible: root.hasRows
                name: "delete"
                color: Theme.danger
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.popupDeleteConfirm() }
            }
        }
        Rectangle {
            objectName: "orderNameLine"
            visible: root.tableChosen || root.namedType
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Layout.preferredHeight: 40
            radius: 8
            color: Theme.canvas
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 8
                CustomText {
                    objectName: "orderNameText"
                    Layout.fillWidth: true
                    text: root.cart ? (root.namedType ? root.cart.orderName : root.cart.tableName) : ""
                    size: 14
                    weight: Font.DemiBold
                    color: Theme.darkText
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                Icon { name: "arrow_right"; size: 18; color: Theme.secondaryText }
            }
            MouseArea { anchors.fill: parent; onClicked: panel.openOrderName() }
        }

        // ---- the rows
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            Spinner {
                objectName: "summaryLoading"
                anchors.centerIn: parent
                width: 32
                height: 32
                visible: root.cart && root.cart.isLoadingTableOrder
            }
            ListView {
                id: list
                objectName: "summaryList"
                anchors.fill: parent
                visible: !(root.cart && root.cart.isLoadingTableOrder) && root.hasRows
                clip: true
                // Rows are built only while the summary shows (the desktop screen keeps it hidden).
                model: root.visible ? root.rows : null
                delegate: BuildOrderItem {
                    width: ListView.view.width
                    line: model.line
                    childLines: model.children
                    grandChildLines: model.grandChildren
                    total: model.total
                    rowIndex: index
                    rows: root.rows
                }
                add: Transition { NumberAnimation { property: "x"; from: list.width; to: 0; duration: 300; easing.type: Easing.OutCubic } }
                remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 200 } }
                displaced: Transition { NumberAnimation { property: "y"; duration: 200 } }
            }
            Column {
                objectName: "summaryEmpty"
                anchors.centerIn: parent
                width: parent.width - 40
                visible: !(root.cart && root.cart.isLoadingTableOrder) && !root.hasRows
                spacing: 8
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 162
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
                }
                CustomText { width: parent.width; text: Tr.t("empty_data"); textAlign: Text.AlignHCenter; size: 16; weight: Font.Bold; color: Theme.darkText }
                CustomText { width: parent.width; text: Tr.t("please_select_product"); textAlign: Text.AlignHCenter; size: 14; color: Theme.secondaryText }
            }
        }

        // ---- footer with rows: the totals and the actions
        ColumnLayout {
            objectName: "summaryFooter"
            visible: root.hasRows
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: 0
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.divider }
            ColumnLayout {
                objectName: "totalsBlock"
                readonly property bool shown: root.cart && root.cart.showAdditionalPay
                visible: shown
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: shown ? 10 : 0
                Layout.bottomMargin: shown ? 10 : 0
                spacing: 6
                RowLayout {
                    objectName: "subtotalRow"
                    visible: root.cart && root.cart.subTotal !== 0
                    Layout.fillWidth: true
                    CustomText { Layout.fillWidth: true; text: "Subtotal"; size: 14; color: Theme.secondaryText }
                    AnimatedCount { objectName: "subtotalAmount"; count: root.cart ? root.cart.subTotal : 0; duration: 700; color: Theme.darkText }
                }
                RowLayout {
                    objectName: "taxRow"
                    visible: root.cart && root.cart.totalTax !== 0
                    Layout.fillWidth: true
                    CustomText { Layout.fillWidth: true; text: Tr.t("total_tax"); size: 14; color: Theme.secondaryText }
                    AnimatedCount { objectName: "taxAmount"; count: root.cart ? root.cart.totalTax : 0; duration: 700; color: Theme.darkText }
                }
                RowLayout {
                    objectName: "serviceRow"
                    visible: root.cart && root.cart.serviceChargeRate !== 0
                    Layout.fillWidth: true
                    CustomText { Layout.fillWidth: true; text: Tr.t("service_fee"); size: 14; color: Theme.secondaryText }
                    AnimatedCount {
                        objectName: "serviceAmount"
                        count: root.cart ? root.cart.serviceCharge : 0
                        duration: 700
                        color: Theme.darkText
                    }
                    CustomText {
                        objectName: "serviceRate"
                        text: SummaryFormat.serviceRateText(root.cart ? root.cart.serviceChargeRate : 0)
                        size: 14
                        color: Theme.secondaryText
                        wrapMode: Text.NoWrap
                    }
                }
            }
            RowLayout {
                objectName: "totalRow"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 6
                Layout.bottomMargin: 6
                RowLayout {
                    spacing: 4
                    CustomText { text: "Total"; size: 16; weight: Font.Bold; color: Theme.darkText; wrapMode: Text.NoWrap }
                    Icon {
                        objectName: "detailsChevron"
                        name: "arrow_down"
                        size: 20
                        rotation: root.cart && root.cart.showAdditionalPay ? 180 : 0
                        color: Theme.darkText
                    }
                    TapHandler { onTapped: root.cart.setShowAdditionalPay() }
                }
                Item { Layout.fillWidth: true }
                AnimatedCount {
                    objectName: "totalAmount"
                    count: root.cart ? SummaryFormat.roundedTotal(root.cart.total) : 0
                    duration: 500
                    color: Theme.darkText
                }
            }
            Loader {
                objectName: "summaryButtons"
                Layout.fillWidth: true
                Layout.leftMargin: root.isPortrait ? 0 : 16
                Layout.rightMargin: root.isPortrait ? 0 : 16
                Layout.bottomMargin: root.isPortrait ? 0 : 16
                Layout.preferredHeight: item ? item.implicitHeight : 0
                sourceComponent: root.isPortrait ? mobileButtons : tabletButtons
            }
        }

        // ---- footer without rows: the open orders
        Rectangle {
            objectName: "openOrderButton"
            visible: !root.hasRows
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.preferredHeight: 60
            radius: 5
            color: openArea.pressed ? Theme.canvas : "white"
            border.color: Theme.accent
            RowLayout {
                anchors.centerIn: parent
                spacing: 12
                // A receipt with the open-order badge at its top left.
                Item {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28
                    Rectangle {
                        x: 6; y: 4; width: 18; height: 22; radius: 2
                        color: "transparent"; border.width: 2; border.color: Theme.accent
                        Column {
                            anchors.centerIn: parent
                            spacing: 3
                            Repeater { model: 3; Rectangle { width: 9; height: 2; color: Theme.accent } }
                        }
                    }
                    Rectangle {
                        objectName: "openOrderBadge"
                        readonly property string label: SummaryFormat.badgeText(root.cart ? root.cart.openOrderCount : 0)
                        visible: label !== ""
                        x: -6; y: -8
                        width: Math.max(20, badgeText.implicitWidth + 8)
                        height: 20
                        radius: 10
                        color: Theme.warning
                        CustomText {
                            id: badgeText
                            objectName: "openOrderBadgeText"
                            anchors.centerIn: parent
                            text: parent.label
                            size: 10
                            weight: Font.Bold
                            color: "white"
                            wrapMode: Text.NoWrap
                        }
                    }
                }
                CustomText { text: Tr.t("open_order"); size: 16; weight: Font.DemiBold; color: Theme.accent; wrapMode: Text.NoWrap }
            }
            MouseArea { id: openArea; anchors.fill: parent; onClicked: actions.redirectIntoCartTransaction() }
            KeyBoardShortcuts {
                anchors.fill: parent
                keySet: [KeyBoardShortcuts.ShiftLeft, Qt.Key_O]
                onShortcut: actions.redirectIntoCartTransaction()
            }
        }
    }

    Component {
        id: tabletButtons
        TabletButtonGroupActions { action: (a) => actions.isItemsExist(a) }
    }
    Component {
        id: mobileButtons
        MobileButtonGroupActions {
            action: (a) => actions.isItemsExist(a)
            addItemAction: root.addItem
            isFromDashboard: root.routeArgument.isFromDashboard === true
        }
    }
}
