import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.SalesInvoice

// One completed sale: customer, number, description and time, the error in red; at the right the
// "more" button, the unposted mark and the amount. Swiped sideways (or "more") it shows "delete".
Item {
    id: row
    // The row of the list's model: what it shows of its sale, each field read as it is shown (the
    // customer as the store completes it, the amount with the digital-payment fee). None while
    // the row is taken down.
    property var roles: null
    readonly property string customerName: roles ? roles.customerName : ""
    readonly property string number: roles ? roles.number : ""
    readonly property string subtitle: roles ? roles.subtitle : ""
    readonly property string errorText: roles ? roles.errorText : ""
    readonly property bool synced: roles ? roles.synced : true
    readonly property real total: roles ? roles.total : 0
    property bool highlighted: false
    property bool showMore: true
    property real paneRatio: 0.25
    property bool paneOpen: false
    readonly property real paneWidth: width * paneRatio

    signal opened()
    signal deleteRequested()

    // Kept to show another sale: the pane open (or dragged) was the shown sale's.
    function settle() {
        paneOpen = false
        content.x = Qt.binding(() => row.paneOpen ? -row.paneWidth : 0)
    }

    objectName: "invoiceRow_" + number
    width: parent ? parent.width : 400
    implicitHeight: Math.max(72, body.implicitHeight + 24)
    clip: true

    Rectangle {
        objectName: "deleteAction"
        anchors.right: parent.right
        width: row.paneWidth
        height: parent.height
        color: Theme.danger
        CustomText { anchors.centerIn: parent; text: Tr.t("delete"); color: "white"; weight: Font.Bold }
        MouseArea {
            anchors.fill: parent
            enabled: row.paneOpen
            onClicked: { row.paneOpen = false; row.deleteRequested() }
        }
    }

    Rectangle {
        id: content
        objectName: "rowContent"
        width: parent.width
        height: parent.height
        x: row.paneOpen ? -row.paneWidth : 0
        Behavior on x { enabled: !swipe.active; NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        color: !row.synced ? "#eff2f5" : (row.highlighted ? "#EBF5FB" : "white")

        DragHandler {
            id: swipe
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            property real startX: 0
            onActiveChanged: {
                if (active)
                    startX = content.x
                else
                    row.paneOpen = content.x < -row.paneWidth / 2
            }
            onTranslationChanged: if (active) content.x = Math.max(-row.paneWidth, Math.min(0, startX + translation.x))
        }
        // A tap on "more" is the button's own (both handlers see it).
        TapHandler {
            onTapped: (point) => {
                const onMore = moreButton.visible
                    && moreButton.contains(moreButton.mapFromItem(content, point.position.x, point.position.y))
                if (!onMore)
                    row.paneOpen ? (row.paneOpen = false) : row.opened()
            }
        }

        RowLayout {
            id: body
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                spacing: 2
                CustomText {
                    Layout.fillWidth: true
                    objectName: "rowCustomer"
                    text: row.customerName
                    color: Theme.accent
                    size: 16
                    maxLines: 1
                }
                CustomText { Layout.fillWidth: true; text: row.number; color: Theme.hint; size: 14 }
                CustomText {
                    Layout.fillWidth: true
                    text: row.subtitle
                    color: Theme.hint
                    size: 14
                    maxLines: 1
                }
                CustomText {
                    objectName: "rowError"
                    Layout.fillWidth: true
                    visible: row.errorText !== ""
                    text: row.errorText
                    color: Theme.danger
                    size: 14
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                spacing: 4
                Item {
                    id: moreButton
                    objectName: "moreButton"
                    visible: row.showMore
                    Layout.alignment: Qt.AlignRight
                    implicitWidth: 24
                    implicitHeight: 24
                    Icon { anchors.centerIn: parent; name: "more_vert"; rotation: 90; size: 20; color: Theme.hint }
                    TapHandler { onTapped: row.paneOpen = !row.paneOpen }
                }
                Rectangle {
                    objectName: "unpostedMark"
                    Layout.alignment: Qt.AlignRight
                    width: 25
                    height: 25
                    radius: 4
                    color: row.synced ? "transparent" : "#f6dfda"
                    Icon {
                        objectName: "cloudOff"
                        anchors.centerIn: parent
                        visible: !row.synced && row.errorText === ""
                        name: "cloud_off"
                        size: 16
                        color: "#a50000"
                    }
                    CustomText {
                        objectName: "exclamation"
                        anchors.centerIn: parent
                        visible: !row.synced && row.errorText !== ""
                        text: "!"
                        weight: Font.Black
                        size: 16
                        color: "#a50000"
                    }
                }
                CustomText {
                    objectName: "rowTotal"
                    Layout.fillWidth: true
                    text: { KitRules.symbol; KitRules.digits; return InvoiceRows.money(row.total) }
                    textAlign: Text.AlignRight
                    weight: Font.Bold
                    color: Theme.darkText
                }
            }
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#EDEEF1" }
    }
}
