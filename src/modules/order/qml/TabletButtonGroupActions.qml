import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The tablet summary's two actions: Save Order and Pay with the order total, each after its
// cashier shift check; an allowed press hands "save" or "pay" to the summary's action.
RowLayout {
    id: root
    // The summary's action, given "save" or "pay".
    property var action: null
    readonly property var cart: Controllers.get("OrdersController")
    property bool payBusy: false

    spacing: 8
    SummaryPanel {
        id: checks
        onActionApproved: (action) => { if (root.action) root.action(action) }
    }
    ButtonCustom {
        objectName: "saveOrderButton"
        Layout.fillWidth: true
        Layout.preferredWidth: 3
        minHeight: 60
        topPadding: 0
        bottomPadding: 0
        leftPadding: 0
        rightPadding: 0
        outlined: true
        hasBackgroundColor: false
        textColor: Theme.accent
        borderColor: Theme.accent
        text: Tr.t("save_order")
        onClicked: checks.checkSave(true)
    }
    Rectangle {
        objectName: "payButton"
        Layout.fillWidth: true
        Layout.preferredWidth: Device.landscape ? 5 : 3
        Layout.preferredHeight: 60
        radius: 5
        color: payArea.pressed ? Qt.darker(Theme.accent, 1.1) : Theme.accent
        Row {
            anchors.centerIn: parent
            visible: !root.payBusy && !checks.busy
            spacing: 0
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("pay") + " - "
                color: "white"
                size: 16
                weight: Font.DemiBold
                wrapMode: Text.NoWrap
            }
            AnimatedCount {
                objectName: "payTotal"
                anchors.verticalCenter: parent.verticalCenter
                count: root.cart ? SummaryFormat.roundedTotal(root.cart.total) : 0
                duration: 700
                color: "white"
            }
        }
        Spinner { anchors.centerIn: parent; visible: root.payBusy || checks.busy; color: "white" }
        MouseArea {
            id: payArea
            anchors.fill: parent
            onClicked: {
                root.payBusy = true
                checks.checkPay()
                root.payBusy = false
            }
        }
    }
}
