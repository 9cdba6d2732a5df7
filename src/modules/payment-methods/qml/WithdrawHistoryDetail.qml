import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.PaymentMethods

// "/payment_method/withdraw_history_detail": a fixed sample of a withdrawal's detail, the same
// whatever movement was looked at; nothing pages or refreshes.
Rectangle {
    id: page
    objectName: "withdrawHistoryDetail"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        id: bar
        width: parent.width
        title: "Withdrawal Detail"
        onBackPressed: Navigator.close()
    }

    ListView {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        interactive: false
        model: 1
        delegate: Column {
            width: ListView.view.width
            Rectangle {
                width: parent.width
                height: 56
                color: Theme.canvas
                CustomText {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Withdraw Amount"
                    weight: Font.Bold
                    color: Theme.darkText
                }
                CustomText {
                    objectName: "sampleWithdrawAmount"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: PaymentMethodScreens.controller().money(1000000)
                    color: Theme.darkText
                }
            }
            Item {
                width: parent.width
                height: 64
                Column {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    CustomText { text: "July 24, 2021"; weight: Font.DemiBold; color: Theme.darkText }
                    CustomText { text: "INV #000123"; size: 13; color: Theme.secondaryText }
                }
                Column {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    CustomText {
                        objectName: "sampleServiceFee"
                        anchors.right: parent.right
                        text: PaymentMethodScreens.controller().money(5000)
                        color: Theme.darkText
                    }
                    CustomText { anchors.right: parent.right; text: "Service Fee"; size: 13; color: Theme.secondaryText }
                }
            }
        }
    }
}
