import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The phone summary's actions: Save Order (F2), + Add Item (F3) and Pay (F1). Save and pay check
// the cashier shift first; an allowed press hands "save" or "pay" to the summary's action.
Item {
    id: root
    property var action: null
    property var addItemAction: null
    property bool isFromDashboard: false
    property bool payBusy: false
    readonly property bool desktop: Device.desktopSystem
    readonly property bool showAddItem: !(desktop && isFromDashboard)

    implicitHeight: column.implicitHeight + 32

    function save() { checks.checkSave(false) }
    function addItem() { if (root.addItemAction) root.addItemAction() }
    function pay() {
        root.payBusy = true
        checks.checkPay()
        root.payBusy = false
    }

    SummaryPanel {
        id: checks
        onActionApproved: (action) => { if (root.action) root.action(action) }
    }
    KeyBoardShortcuts { anchors.fill: parent; keySet: [Qt.Key_F1]; onShortcut: root.pay() }
    KeyBoardShortcuts { anchors.fill: parent; keySet: [Qt.Key_F2]; onShortcut: root.save() }
    KeyBoardShortcuts { anchors.fill: parent; keySet: [Qt.Key_F3]; onShortcut: if (root.showAddItem) root.addItem() }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ButtonCustom {
                objectName: "saveOrderButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                minHeight: 44
                topPadding: 0
                leftPadding: 0
                rightPadding: 0
                bottomPadding: 0
                outlined: true
                hasBackgroundColor: false
                textColor: Theme.accent
                borderColor: Theme.accent
                fontSize: 14
                text: (root.desktop ? "F2 " : "") + Tr.t("save_order")
                onClicked: root.save()
            }
            ButtonCustom {
                objectName: "addItemButton"
                visible: root.showAddItem
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                minHeight: 44
                topPadding: 0
                leftPadding: 0
                rightPadding: 0
                bottomPadding: 0
                outlined: true
                hasBackgroundColor: false
                textColor: Theme.accent
                borderColor: Theme.accent
                fontSize: 14
                text: (root.desktop ? "F3 " : "") + "+ " + Tr.t("add_item")
                onClicked: root.addItem()
            }
        }
        ButtonCustom {
            objectName: "payButton"
            Layout.fillWidth: true
            minHeight: 44
            topPadding: 0
            leftPadding: 0
            rightPadding: 0
            bottomPadding: 0
            fontSize: 14
            isLoading: root.payBusy || checks.busy
            text: (root.desktop ? "F1 " : "") + Tr.t("pay")
            onClicked: root.pay()
        }
    }
}
