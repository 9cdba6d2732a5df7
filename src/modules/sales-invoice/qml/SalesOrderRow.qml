import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// One open order as the lists show it: customer and amount, number and date, the upload marks
// and the status badge. The row reports its tap, its swipe action and its "more" button.
SliderItem {
    id: row
    required property var order
    property bool highlighted: false
    property bool showMore: true
    property string action: SalesOrderRows.swipeAction(order.status || "")
    readonly property var badge: ctl.getDataStatus(order.status || "")
    readonly property var ctl: Controllers.get("SalesOrderController")
    signal tapped()
    signal actionTapped(string action)

    objectName: "order_" + (order.id || "")
    hasEdit: action === "cancel"
    hasDelete: action === "delete"
    customColorEdit: "#F7B731"
    customColorDelete: "#EB3B5A"
    editWidget: Component { CustomText { text: Tr.t("cancel"); color: "white"; weight: Font.Bold } }
    deleteWidget: Component { CustomText { text: Tr.t("delete"); color: "white"; weight: Font.Bold } }
    onEditTapped: row.actionTapped("canceled")
    onDeleteTapped: row.actionTapped("delete")

    content: Component {
        Rectangle {
            implicitHeight: body.implicitHeight + 24
            color: row.highlighted ? "#EBF5FB" : "white"
            TapHandler { onTapped: row.tapped() }
            RowLayout {
                id: body
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 8
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        CustomText {
                            Layout.fillWidth: true
                            objectName: "customer"
                            text: (row.order.customer && row.order.customer.name) ? row.order.customer.name : "-"
                            color: "#2D98DA"
                            weight: Font.Bold
                            maxLines: 1
                        }
                        CustomText { objectName: "amount"; text: SalesOrderRows.orderTotal(row.order); weight: Font.Bold }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            CustomText {
                                Layout.fillWidth: true
                                text: "INV#" + (row.order.number || "")
                                color: Theme.secondaryText
                                maxLines: 2
                            }
                            CustomText {
                                text: SalesOrderRows.dayText(row.order.date || "")
                                color: Theme.subtle
                                visible: text !== ""
                            }
                        }
                        CustomText {
                            objectName: "errorMessage"
                            visible: !!row.order.error_message
                            text: row.order.error_message || ""
                            color: Theme.danger
                            maxLines: 2
                            Layout.maximumWidth: 220
                        }
                        Rectangle {
                            objectName: "unsynced"
                            visible: row.order.synced === false
                            width: 40; height: 40; radius: 6
                            color: "#F6DFDA"
                            Icon {
                                anchors.centerIn: parent
                                name: row.order.error_message ? "info" : "cloud_off"
                                color: "#EB3B5A"
                            }
                        }
                        Rectangle {
                            objectName: "badge"
                            visible: row.badge.label !== ""
                            radius: 4
                            color: row.badge.background || "#EBF5FB"
                            implicitWidth: badgeText.implicitWidth + 16
                            implicitHeight: badgeText.implicitHeight + 8
                            CustomText {
                                id: badgeText
                                anchors.centerIn: parent
                                text: row.badge.label || ""
                                color: row.badge.color || Theme.accent
                            }
                        }
                    }
                }
                Item {
                    objectName: "more"
                    visible: row.showMore
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    Icon { anchors.centerIn: parent; name: "more_vert"; color: Theme.secondaryText }
                    TapHandler {
                        enabled: row.swipeEnabled
                        onTapped: row.isOpen ? row.swipe.close() : row.swipe.open()
                    }
                }
            }
        }
    }
}
