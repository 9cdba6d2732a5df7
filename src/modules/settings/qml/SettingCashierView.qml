import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The cash-management page: one switch, whether cashier shifts open and close with a counted
// balance. Its own route shows the app bar; the settings menu shows it without.
Item {
    id: page
    objectName: "settingCashierView"
    property bool showAppbar: true
    readonly property var ctl: Controllers.get("CashierController")

    // Every visit loads again.
    Component.onCompleted: ctl.load()

    Rectangle { anchors.fill: parent; color: "white" }
    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            visible: page.showAppbar
            Layout.fillWidth: true
            title: Tr.t("cash_management")
            onBackPressed: Navigator.close()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Spinner {
                objectName: "loading"
                anchors.centerIn: parent
                visible: page.ctl.isLoading
                color: Theme.primary
            }
            Flickable {
                anchors.fill: parent
                visible: !page.ctl.isLoading && Connectivity.isConnected
                contentHeight: row.implicitHeight + 32
                boundsBehavior: Flickable.DragOverBounds
                RowLayout {
                    id: row
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 16
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        CustomText { Layout.fillWidth: true; text: Tr.t("set_opening_closing_balance"); weight: Font.DemiBold }
                        CustomText { Layout.fillWidth: true; text: Tr.t("sub_set_opening_closing_balance"); size: 13; color: Theme.secondaryText }
                    }
                    Switch {
                        objectName: "cashManagementSwitch"
                        checked: page.ctl.isOpeningAndClosingBalance
                        onToggled: page.ctl.onChange("setOpeningAndClosingBalance", checked)
                    }
                }
            }
            TryAgainState {
                objectName: "offline"
                anchors.centerIn: parent
                width: parent.width
                visible: !page.ctl.isLoading && !Connectivity.isConnected
                onTryAgain: page.ctl.load()
            }
        }
    }
}
