import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The body of the best-products report, on its own page or beside the report menu: the products
// sold in the period with their category and quantity, the period bar, and the share button.
// Offline it shows the no-connection page instead.
Item {
    id: root
    objectName: "stockInfoBody"
    readonly property var ctl: Controllers.get("StockInfoController")
    readonly property bool online: Connectivity.isConnected
    readonly property bool loading: ctl ? ctl.isLoading : false
    readonly property var scrollState: Controllers.scrollState()
    // Bumped when the report redraws, so the rows read the held page again.
    property int revision: 0
    // The captured region (header and rows), for the share button.
    readonly property alias captureArea: capture
    // The page's Escape and back keys reach it before the open period sheet does.
    readonly property bool sheetOpen: sheet.opened
    function closeSheet() { sheet.close() }

    Connections {
        target: root.ctl
        function onStockInfoChanged() { root.revision++ }
    }
    Component.onCompleted: if (ctl) ctl.showToday()

    function share() {
        if (!ctl)
            return
        ctl.clearImage()
        const started = capture.grabToImage(function(result) { root.ctl.shareImage(result.image) })
        if (!started)
            console.warn("the best-products report could not be captured")
    }

    // Offline: the no-connection page; "try_again" reads the outlet and the daily period again.
    Column {
        objectName: "stockInfoOffline"
        visible: !root.online
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        spacing: 6
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 96
            source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/ic_no_connection.png"
            fillMode: Image.PreserveAspectFit
        }
        Item { width: 1; height: 19 }
        CustomText { width: parent.width; text: Tr.t("no_connection"); weight: Font.Bold; size: 16; textAlign: Text.AlignHCenter; color: Theme.darkText }
        CustomText { width: parent.width; text: Tr.t("no_connection_desc"); size: 14; textAlign: Text.AlignHCenter; color: Theme.secondaryText }
        Item { width: 1; height: 12 }
        ButtonCustom {
            objectName: "stockInfoTryAgain"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("try_again")
            isLoading: root.loading
            onClicked: if (!root.loading) root.ctl.showToday()
        }
    }

    Item {
        id: body
        visible: root.online
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.top

        Spinner {
            objectName: "stockInfoLoading"
            anchors.centerIn: parent
            visible: root.loading
            width: 36; height: 36; lineWidth: 3
        }

        // No page, or a page without rows.
        Column {
            objectName: "stockInfoEmpty"
            visible: !root.loading && !(root.ctl && root.ctl.hasRows)
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, 420)
            spacing: 25
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 96
                source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
                fillMode: Image.PreserveAspectFit
            }
            CustomText { width: parent.width; text: Tr.t("desc_empty_best_products"); size: 15; textAlign: Text.AlignHCenter; color: Theme.darkText }
        }

        Flickable {
            id: scroller
            objectName: "stockInfoScroller"
            visible: !root.loading && root.ctl !== null && root.ctl.hasRows
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: Math.max(height + 1, capture.y + capture.height + 120)
            boundsBehavior: Flickable.DragAndOvershootBounds
            property real lastY: 0
            onContentYChanged: {
                const maxExtent = Math.max(0, contentHeight - height)
                const inRange = contentY >= 0 && contentY <= maxExtent
                if (root.scrollState && inRange && maxExtent - contentY > 0)
                    root.scrollState.setIsOnScroll(contentY >= lastY)
                lastY = contentY
                if (KitRules.shouldLoadMore(contentY, maxExtent))
                    Qt.callLater(root.ctl.askMore)
            }
            onDragEnded: if (contentY < -80) root.ctl.showToday()

            // The captured region: the header and the rows, inside a card on phones.
            Rectangle {
                id: capture
                objectName: "stockInfoCapture"
                x: Device.isPhone ? 12 : 0
                y: Device.isPhone ? 12 : 0
                width: scroller.width - 2 * x
                height: rows.implicitHeight
                color: "white"
                radius: Device.isPhone ? 8 : 0
                border.color: Device.isPhone ? Theme.lightGrey : "transparent"

                Column {
                    id: rows
                    width: parent.width
                    Item {
                        width: parent.width
                        height: 52
                        CustomText {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 16
                            text: Tr.t("product_sold")
                            weight: Font.Bold
                            size: 15
                            color: Theme.darkText
                        }
                        CustomText {
                            objectName: "stockInfoOutlet"
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            width: Math.min(implicitWidth, parent.width / 2)
                            text: root.ctl ? root.ctl.outletName : ""
                            size: 14
                            color: Theme.hint
                            maxLines: 1
                            elide: Text.ElideRight
                        }
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.lightGrey }
                    }
                    Repeater {
                        model: root.ctl ? root.ctl.rowCount : 0
                        delegate: Item {
                            id: row
                            required property int index
                            readonly property var product: { root.revision; return root.ctl.row(index) }
                            objectName: "stockInfoRow" + index
                            width: rows.width
                            height: Math.max(64, names.implicitHeight + 20)
                            CustomText {
                                id: number
                                anchors.verticalCenter: parent.verticalCenter
                                x: 16
                                width: 40
                                text: String(row.product.number || "")
                                size: 18
                                weight: Font.Bold
                                color: Theme.success
                            }
                            Column {
                                id: names
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: number.right
                                anchors.leftMargin: 8
                                anchors.right: quantity.left
                                anchors.rightMargin: 12
                                CustomText {
                                    objectName: "stockInfoName"
                                    width: parent.width
                                    text: row.product.name || "-"
                                    size: 15
                                    weight: Font.DemiBold
                                    color: Theme.darkText
                                    maxLines: 2
                                    elide: Text.ElideRight
                                }
                                CustomText {
                                    width: parent.width
                                    visible: text !== ""
                                    text: row.product.category || ""
                                    size: 13
                                    color: Theme.hint
                                    maxLines: 1
                                    elide: Text.ElideRight
                                }
                            }
                            CustomText {
                                id: quantity
                                objectName: "stockInfoQuantity"
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                text: row.product.quantity || ""
                                size: 15
                                weight: Font.Bold
                                color: Theme.success
                                maxLines: 1
                            }
                            Rectangle {
                                visible: row.index < root.ctl.rowCount - 1
                                anchors.bottom: parent.bottom
                                x: 16
                                width: parent.width - 32
                                height: 1
                                color: Theme.lightGrey
                            }
                        }
                    }
                }
            }

            Spinner {
                visible: root.ctl !== null && root.ctl.isLoadMore
                x: (scroller.width - width) / 2
                y: capture.y + capture.height + 16
                width: 28; height: 28; lineWidth: 2.5
            }
        }

        // Share: shown while rows are held.
        Rectangle {
            objectName: "stockInfoShare"
            visible: scroller.visible
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            width: 56; height: 56; radius: 28
            color: Theme.primary
            Icon { anchors.centerIn: parent; name: "share"; color: "white"; size: 24 }
            ToolTip.visible: shareArea.containsMouse
            ToolTip.text: "Share"
            MouseArea { id: shareArea; anchors.fill: parent; hoverEnabled: true; onClicked: root.share() }
        }
    }

    PeriodBar {
        id: bar
        objectName: "stockInfoPeriodBar"
        visible: root.online
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: visible ? implicitHeight : 0
        period: root.ctl
        onOpenSheet: sheet.open()
        onBefore: root.ctl.stepBefore()
        onNext: root.ctl.stepNext()
    }

    PeriodSheet {
        id: sheet
        objectName: "stockInfoSheet"
        // A property, not a signal: set from script, as a handler would be read as one.
        Component.onCompleted: sheet.onOpening = function() { if (root.ctl) root.ctl.sheetOpened() }
        onChoose: (type, name) => { sheet.close(); root.ctl.chooseFromSheet(type, name) }
    }
}
