import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// One open order as the lists show it: customer and amount, number and date, the upload marks
// and the status badge. The row reports its tap and its swipe action; its "more" button opens
// and closes the pane through the row the order controller remembers.
SliderItem {
    id: row
    required property var order
    property bool highlighted: false
    property bool showMore: true
    // The saved transactions' form: grey-blue until uploaded, the description beside the date,
    // and any tap of "more" while a row is remembered only closes.
    property bool savedForm: false
    // The restaurant edition's order-type icon and text.
    property bool showOrderType: false
    property string action: SalesOrderRows.swipeAction(order.status || "")
    readonly property var badge: ctl.getDataStatus(order.status || "")
    readonly property var ctl: Controllers.get("SalesOrderController")
    readonly property string orderId: order.id || ""
    readonly property bool synced: order.synced !== false
    readonly property string errorText: order.error_message || ""
    // The refusal goes under the date where the row is narrow; beside the marks otherwise.
    readonly property bool errorBelow: savedForm || Device.isPhone
    signal tapped()
    signal actionTapped(string action)

    function toggleMore() {
        const remembered = ctl.slidedOrderId
        if (savedForm ? remembered !== "" : remembered === orderId) {
            swipe.close()
            ctl.changeIndexSlider("")
        } else {
            swipe.open()
            ctl.changeIndexSlider(orderId)
        }
    }
    // When the remembered row changes, an open pane of another row closes.
    readonly property string remembered: ctl.slidedOrderId
    onRememberedChanged: if (isOpen && remembered !== orderId) swipe.close()
    // The pane covers "more" while open: closed any other way, the row is forgotten too.
    onPaneClosed: if (remembered === orderId) ctl.changeIndexSlider("")

    objectName: "order_" + orderId
    hasEdit: action === "cancel"
    hasDelete: action === "delete"
    customColorEdit: "#F7B731"
    customColorDelete: "#EB3B5A"
    editWidget: Component { CustomText { text: Tr.t("cancel"); color: "white"; weight: Font.Bold } }
    deleteWidget: Component { CustomText { text: Tr.t("delete"); color: "white"; weight: Font.Bold } }
    onEditTapped: { ctl.changeIndexSlider(""); row.actionTapped("canceled") }
    onDeleteTapped: { ctl.changeIndexSlider(""); row.actionTapped("delete") }

    content: Component {
        Rectangle {
            objectName: "rowBackground"
            implicitHeight: body.implicitHeight + (row.savedForm ? 40 : 24)
            color: row.highlighted ? "#EBF5FB" : (row.savedForm && !row.synced ? "#eff2f5" : "white")
            // A tap on an open row only closes its pane.
            TapHandler { onTapped: if (!row.isOpen) row.tapped() }
            RowLayout {
                id: body
                anchors.fill: parent
                anchors.leftMargin: row.savedForm ? 20 : 16
                anchors.rightMargin: 8
                anchors.topMargin: row.savedForm ? 20 : 12
                anchors.bottomMargin: row.savedForm ? 20 : 12
                spacing: 12
                Rectangle {
                    objectName: "orderTypeIcon"
                    visible: row.showOrderType
                    readonly property var circle: row.ctl.getCircleIcon(row.order.order_type || "")
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 22
                    color: circle.background
                    Icon {
                        objectName: "orderTypeGlyph"
                        anchors.centerIn: parent
                        name: parent.circle.icon
                        color: parent.circle.color
                        size: 28
                    }
                }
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
                            size: row.savedForm ? 16 : (Device.landscape ? 16.8 : 14)
                            maxLines: 1
                        }
                        CustomText {
                            objectName: "amount"
                            text: SalesOrderRows.orderTotal(row.order)
                            weight: Font.Bold
                            size: row.savedForm ? 16 : (Device.landscape ? 16.8 : 14)
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 6
                                CustomText {
                                    objectName: "orderType"
                                    visible: row.showOrderType
                                    readonly property var type: SalesOrderRows.orderType(row.order)
                                    text: (type.text || "").trim()
                                    color: type.color || Theme.secondaryText
                                    weight: Font.Bold
                                }
                                Rectangle {
                                    visible: row.showOrderType
                                    width: 4; height: 4; radius: 2
                                    color: Theme.subtle
                                }
                                CustomText {
                                    Layout.fillWidth: true
                                    objectName: "number"
                                    text: "INV#" + (row.order.number || "")
                                    color: Theme.secondaryText
                                    size: row.savedForm ? 14 : (Device.landscape ? 16.8 : 14)
                                    maxLines: row.savedForm ? 1 : 2
                                }
                            }
                            CustomText {
                                objectName: "dayText"
                                readonly property string day: SalesOrderRows.dayText(row.order.date || "")
                                readonly property string description: (row.order.description || "").trim() !== "" ? row.order.description : ""
                                Layout.fillWidth: true
                                text: row.savedForm && description !== "" ? description + " - " + day : day
                                color: Theme.subtle
                                size: row.savedForm ? 12 : (Device.landscape ? 16.8 : 14)
                                maxLines: 1
                                visible: text !== ""
                            }
                            CustomText {
                                objectName: "errorMessage"
                                visible: row.errorBelow && row.errorText !== ""
                                Layout.fillWidth: true
                                text: row.errorText
                                color: Theme.danger
                                size: 12
                                maxLines: 2
                            }
                        }
                        CustomText {
                            objectName: "errorMessage"
                            visible: !row.errorBelow && row.errorText !== ""
                            text: row.errorText
                            color: Theme.danger
                            maxLines: 2
                            Layout.maximumWidth: 220
                        }
                        Rectangle {
                            objectName: "unsynced"
                            visible: !row.synced
                            Layout.preferredWidth: row.savedForm ? 25 : 40
                            Layout.preferredHeight: row.savedForm ? 25 : 40
                            radius: row.savedForm ? 4 : 6
                            color: row.savedForm ? "#f6dfda" : "#F6DFDA"
                            Icon {
                                objectName: "cloudOff"
                                anchors.centerIn: parent
                                visible: row.errorText === ""
                                name: "cloud_off"
                                size: row.savedForm ? 16 : 24
                                color: row.savedForm ? "#a50000" : "#EB3B5A"
                            }
                            CustomText {
                                objectName: "exclamation"
                                anchors.centerIn: parent
                                visible: row.errorText !== ""
                                text: "!"
                                weight: Font.Black
                                color: row.savedForm ? "#a50000" : "#EB3B5A"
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
                        onTapped: row.toggleMore()
                    }
                }
            }
        }
    }
}
