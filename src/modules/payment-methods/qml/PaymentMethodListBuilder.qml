import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// The company's payment methods grouped by type, each with its switch; the digital-payment
// provider's fee under the QRIS, virtual-account and retail-outlet headings; a plus under the
// card-terminal and other-method headings. Also the payment-method pane of the master-data menu.
Item {
    id: root
    objectName: "paymentMethodListBuilder"
    implicitWidth: 390
    implicitHeight: 700

    readonly property var ctl: PaymentMethodScreens.controller()
    readonly property var rows: ctl.paymentMethods
    readonly property var account: ctl.digitalPayment
    // The list is being scrolled towards its end (the floating add button hides meanwhile).
    readonly property bool isOnScroll: list.isOnScroll
    readonly property alias list: list

    Component.onCompleted: PaymentMethodScreens.listShown()

    function feeLine(type) {
        return root.account !== undefined ? PaymentMethodScreens.feeLine(type) : ""
    }
    function restricted(method) {
        return (method.restricted_departments || []).length > 0
    }

    // Rows that do not fill the view cannot be scrolled to their end: the next page is asked for
    // until they do (refused while a page loads, at the count or without a next link).
    function fillView() {
        const view = list.scroller
        if (view && view.visible && !root.ctl.isLoading && view.contentHeight < view.height)
            PaymentMethodScreens.loadMoreIfDue()
    }
    onRowsChanged: Qt.callLater(root.fillView)
    Connections {
        target: list.scroller
        function onHeightChanged() { Qt.callLater(root.fillView) }
    }

    ContainerList {
        id: list
        objectName: "paymentMethodList"
        anchors.fill: parent
        itemCount: root.rows.length
        showSearch: false
        showFilter: false
        slidable: false
        isLoading: root.ctl.isLoading
        isLoadingMore: root.ctl.isLoadingMore
        headerText: (index) => PaymentMethodScreens.groupTypeAt(root.rows, index)
        onLoadMore: PaymentMethodScreens.loadMoreIfDue()
        onRefresh: PaymentMethodScreens.refresh()

        headerDelegate: Component {
            Rectangle {
                id: header
                property string headerText: ""
                readonly property string fee: root.feeLine(header.headerText)
                readonly property bool hasPlus: header.headerText === "edc" || header.headerText === "other"
                objectName: "groupHeader_" + headerText
                width: parent ? parent.width : 0
                height: texts.implicitHeight + 20
                color: Theme.canvas
                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: plus.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    CustomText {
                        objectName: "groupHeading"
                        width: parent.width
                        text: PaymentMethodScreens.headingText(header.headerText)
                        size: 14
                        weight: Font.Bold
                        color: Theme.darkText
                    }
                    CustomText {
                        objectName: "feeLine"
                        visible: header.fee !== ""
                        width: parent.width
                        text: header.fee
                        size: 11
                        color: Theme.secondaryText
                        textAlign: Text.AlignHCenter
                    }
                }
                Item {
                    id: plus
                    objectName: "groupPlus"
                    visible: header.hasPlus
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 40 : 0
                    height: 40
                    Icon { anchors.centerIn: parent; name: "add"; color: Theme.primary; strokeWidth: 2.5 }
                    MouseArea { anchors.fill: parent; onClicked: PaymentMethodScreens.openAddForm(header.headerText) }
                }
            }
        }

        rowDelegate: Component {
            Rectangle {
                id: row
                readonly property var method: root.rows[index] || ({})
                readonly property bool isRestricted: root.restricted(row.method)
                readonly property string lowerType: (row.method.type || "").toLowerCase()
                readonly property bool busy: root.ctl.isSwitching && row.method.id === root.ctl.selectedMethodId
                readonly property bool hasArrow: row.lowerType === "edc" || (row.lowerType === "other" && !row.method.bank_account)
                objectName: "methodRow" + index
                width: parent ? parent.width : 0
                height: Math.max(64, titles.implicitHeight + 24)
                color: "white"
                MouseArea {
                    anchors.fill: parent
                    onClicked: PaymentMethodScreens.rowTapped(row.method.id)
                }
                Switch {
                    id: toggle
                    objectName: "methodSwitch"
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    focusPolicy: Qt.NoFocus
                    checked: !!row.method.is_active
                    onToggled: {
                        const value = checked
                        // The switch shows the row's state; the action decides whether it changes.
                        checked = Qt.binding(() => !!row.method.is_active)
                        PaymentMethodScreens.switchToggled(row.method.id, value)
                    }
                }
                Column {
                    id: titles
                    anchors.left: toggle.right
                    anchors.leftMargin: 8
                    anchors.right: trailing.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    CustomText {
                        objectName: "methodTitle"
                        width: parent.width
                        text: row.method.name || ""
                        size: 14
                        weight: Font.DemiBold
                        color: row.isRestricted && !row.method.is_active ? "#A5AEBD" : Theme.primary
                        maxLines: 1
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                    CustomText {
                        objectName: "restrictedLabel"
                        visible: row.isRestricted
                        width: parent.width
                        text: "Only available for:"
                        size: 12
                        color: Theme.darkText
                    }
                    CustomText {
                        objectName: "restrictedOutlets"
                        visible: row.isRestricted
                        width: parent.width
                        text: row.isRestricted ? PaymentMethodScreens.showDepartmentNames(row.method) : ""
                        size: 12
                        color: Theme.hint
                    }
                }
                Item {
                    id: trailing
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    Spinner {
                        objectName: "switchBusy"
                        visible: row.busy
                        anchors.centerIn: parent
                        width: 20; height: 20; lineWidth: 2
                    }
                    Icon {
                        objectName: "rowArrow"
                        visible: !row.busy && row.hasArrow
                        anchors.centerIn: parent
                        name: "arrow_right"
                        color: Theme.darkText
                    }
                }
            }
        }
    }
}
