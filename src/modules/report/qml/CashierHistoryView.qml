import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// The cashier shifts of the chosen period, one expandable card each, with the period bar at the
// bottom. Only an administrator gets the app bar with the user filter. Works as a page and inside
// any pane (the report menu shows it beside its list).
Rectangle {
    id: page
    objectName: "cashierHistoryView"
    property var ctl: Controllers.get("CashierHistoryController")
    // Only an administrator gets the bar with the user filter, also beside the report menu.
    readonly property bool isAdmin: ctl ? ctl.isAdmin : false
    readonly property bool capturing: ctl ? ctl.isTakeScreenshot : false
    readonly property var shifts: ctl ? ctl.shifts : []
    readonly property real textSize: Device.isPhone ? 12 : 14
    color: Theme.canvas
    clip: true

    Component.onCompleted: if (ctl) ctl.start()

    function openFilter() {
        ctl.setNameController()
        filter.open()
    }

    // The print buttons hide first; the card list alone is captured, bars and buttons are not.
    function share() {
        ctl.onTakeScreenshot()
        if (!cards.grabToImage(function(result) { page.ctl.finishScreenshot(result.image) }))
            ctl.finishScreenshot(null)
    }

    // One figure row: the label on the left, the value right-aligned, both top-aligned.
    component FigureRow: Item {
        id: figure
        property string label
        property string value
        property color labelColor: Theme.darkText
        property color valueColor: Theme.darkText
        property real labelSize: page.textSize
        property real valueSize: page.textSize
        property int labelWeight: Font.Normal
        property int valueWeight: Font.DemiBold
        width: parent ? parent.width : 300
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 8
        Text {
            id: labelText
            y: 4
            width: Math.max(0, figure.width - valueText.width - 16)
            text: figure.label
            color: figure.labelColor
            font.family: Theme.fontFamily
            font.pixelSize: figure.labelSize
            font.weight: figure.labelWeight
            wrapMode: Text.Wrap
        }
        Text {
            id: valueText
            y: 4
            anchors.right: parent.right
            width: Math.min(implicitWidth, figure.width * 0.55)
            text: figure.value
            color: figure.valueColor
            font.family: Theme.fontFamily
            font.pixelSize: figure.valueSize
            font.weight: figure.valueWeight
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
        }
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 300
        height: 1
        color: Theme.divider
    }

    AppBarModule {
        id: bar
        objectName: "cashierHistoryAppBar"
        visible: page.isAdmin
        height: visible ? implicitHeight : 0
        anchors { left: parent.left; right: parent.right; top: parent.top }
        z: 2
        title: Tr.t("cashier_history")
        hideBackNav: true
        actions: [
            Item {
                objectName: "cashierHistoryFilter"
                width: 40; height: 40
                Icon { anchors.centerIn: parent; name: "filter"; color: Theme.darkText }
                MouseArea { anchors.fill: parent; onClicked: page.openFilter() }
            }
        ]
    }

    Flickable {
        id: scroller
        objectName: "cashierHistoryList"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: periodBar.top }
        contentWidth: width
        // Room under the last card for the share button, except in the picture.
        contentHeight: cards.height + (page.capturing ? 0 : 100)
        visible: page.ctl && !page.ctl.isLoading && page.shifts.length > 0
        clip: true
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: if (contentY < -80) page.ctl.refreshHistory()

        Column {
            id: cards
            objectName: "cashierHistoryCards"
            readonly property real side: Math.max(12, (scroller.width - 900) / 2)
            x: side
            width: scroller.width - 2 * side
            topPadding: 12
            bottomPadding: 12
            spacing: 12

            Repeater {
                model: page.shifts
                delegate: Rectangle {
                    id: card
                    required property var modelData
                    required property int index
                    objectName: "shiftCard_" + index
                    width: cards.width
                    height: cardBody.implicitHeight + 32
                    radius: 12
                    color: Theme.card

                    Column {
                        id: cardBody
                        x: 16; y: 16
                        width: card.width - 32
                        spacing: 2

                        // The head: who opened the shift, its closing cash and its times; a tap folds it.
                        Item {
                            objectName: "shiftHead"
                            width: parent.width
                            height: headColumn.implicitHeight
                            Column {
                                id: headColumn
                                width: parent.width - 32
                                FigureRow {
                                    width: parent.width
                                    label: card.modelData.userName
                                    value: card.modelData.endingBalance
                                    labelSize: page.textSize + 2
                                    valueSize: page.textSize + 2
                                    labelWeight: Font.Bold
                                    valueWeight: Font.Bold
                                }
                                FigureRow {
                                    width: parent.width
                                    label: Tr.t("cashier_open_time")
                                    value: card.modelData.openTime
                                    labelColor: Theme.secondaryText
                                    valueWeight: Font.Normal
                                }
                                FigureRow {
                                    objectName: "closingTime"
                                    width: parent.width
                                    label: Tr.t("cashier_closing_time")
                                    value: card.modelData.closeTime
                                    labelColor: Theme.secondaryText
                                    valueWeight: Font.Normal
                                }
                            }
                            Icon {
                                anchors.right: parent.right
                                y: 4
                                name: "arrow_down"
                                color: Theme.darkText
                                rotation: card.modelData.isExpand ? 180 : 0
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: page.ctl.onChangeExpand(card.index, !card.modelData.isExpand)
                            }
                        }

                        Column {
                            objectName: "shiftDetails"
                            width: parent.width
                            visible: card.modelData.isExpand
                            spacing: 2
                            topPadding: 8

                            Divider {}
                            FigureRow { label: Tr.t("cash_sale"); value: card.modelData.cashSale }
                            FigureRow { label: Tr.t("non_cash_sale") + " "; value: "" }
                            Repeater {
                                model: card.modelData.nonCashRows
                                delegate: FigureRow {
                                    required property var modelData
                                    objectName: "nonCashRow"
                                    x: 16
                                    width: cardBody.width - 16
                                    label: modelData.label
                                    value: modelData.value
                                    labelColor: modelData.empty ? Theme.secondaryText : Theme.darkText
                                    valueColor: modelData.empty ? Theme.secondaryText : Theme.darkText
                                }
                            }
                            FigureRow { label: Tr.t("total_non_cash_sale"); value: card.modelData.totalNonCashSale }
                            FigureRow { label: Tr.t("total_sales"); value: card.modelData.totalSales }
                            Row {
                                objectName: "unpostedLine"
                                visible: card.modelData.unsyncedCount > 0
                                width: parent.width
                                spacing: 6
                                topPadding: 4
                                bottomPadding: 4
                                Icon { name: "info"; size: 18; color: Theme.danger }
                                CustomText {
                                    text: card.modelData.unsyncedText
                                    size: page.textSize
                                    color: Theme.danger
                                    width: Math.min(implicitWidth, parent.width - 120)
                                }
                                CustomText {
                                    objectName: "previewLink"
                                    text: Tr.t("preview")
                                    size: page.textSize
                                    color: Theme.primary
                                    font.underline: true
                                    MouseArea { anchors.fill: parent; onClicked: page.ctl.preview(card.index) }
                                }
                            }

                            Item { width: 1; height: 8 }
                            FigureRow { label: Tr.t("cash_beginning_balance"); value: card.modelData.beginningBalance }
                            FigureRow { label: Tr.t("mutation_in"); value: card.modelData.mutationIn; valueColor: Theme.success }
                            FigureRow { label: Tr.t("mutation_out"); value: card.modelData.mutationOut; valueColor: Theme.danger }
                            Divider {}
                            FigureRow { label: Tr.t("final_cash_balance_system"); value: card.modelData.systemCash }
                            FigureRow { label: Tr.t("final_cash_balance_cashier"); value: card.modelData.endingBalance }
                            FigureRow {
                                objectName: "balanceDifference"
                                label: Tr.t("different_final_balance")
                                value: card.modelData.difference
                                valueColor: card.modelData.differenceNegative ? Theme.danger : Theme.success
                            }
                            Divider {}
                            FigureRow { label: "Total " + Tr.t("discount"); value: card.modelData.totalDiscount }
                            FigureRow { label: "Total " + Tr.t("tax"); value: card.modelData.totalTax }
                            FigureRow { label: Tr.t("service_fee"); value: card.modelData.serviceFee }

                            Item { width: 1; height: 8; visible: printButton.visible }
                            ButtonCustom {
                                id: printButton
                                objectName: "printShift"
                                visible: !card.modelData.isOpen && !page.capturing
                                width: parent.width
                                text: Tr.t("print")
                                isLoading: page.ctl ? page.ctl.isPrinting : false
                                icon: Component { Icon { name: "printer"; color: "white"; size: 20 } }
                                iconSpacing: 8
                                onClicked: page.ctl.startPrint(card.index)
                            }
                        }
                    }
                }
            }
        }
    }

    // Pull to refresh on the empty state, too.
    Flickable {
        id: emptyScroller
        objectName: "cashierHistoryEmpty"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: periodBar.top }
        visible: page.ctl && !page.ctl.isLoading && page.shifts.length === 0
        contentWidth: width
        contentHeight: Math.max(height + 1, emptyColumn.implicitHeight + 40)
        onDragEnded: if (contentY < -80) page.ctl.refreshHistory()
        Column {
            id: emptyColumn
            width: emptyScroller.width
            y: Math.max(20, (emptyScroller.height - implicitHeight) / 2)
            spacing: 16
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 96
                source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
                fillMode: Image.PreserveAspectFit
            }
            CustomText {
                objectName: "emptyText"
                width: Math.min(420, parent.width - 40)
                anchors.horizontalCenter: parent.horizontalCenter
                text: Tr.t("desc_empty_cashier_history")
                textAlign: Text.AlignHCenter
                color: Theme.secondaryText
                size: page.textSize
            }
        }
    }

    Spinner {
        objectName: "cashierHistorySpinner"
        anchors.centerIn: scroller
        visible: page.ctl ? page.ctl.isLoading : false
        width: 40
        height: 40
    }

    Rectangle {
        id: shareButton
        objectName: "cashierHistoryShare"
        visible: page.shifts.length > 0 && !page.capturing
        anchors { right: parent.right; bottom: periodBar.top; margins: 16 }
        width: 56; height: 56; radius: 28
        color: Theme.primary
        Icon { anchors.centerIn: parent; name: "share"; color: "white" }
        ToolTip.visible: shareTap.containsMouse
        ToolTip.text: "Share"
        MouseArea { id: shareTap; anchors.fill: parent; hoverEnabled: true; onClicked: page.share() }
    }

    PeriodBar {
        id: periodBar
        period: page.ctl
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        onOpenSheet: periodSheet.open()
        onBefore: page.ctl.stepBefore()
        onNext: page.ctl.stepNext()
    }

    // The shift history's sheet: opening it resets nothing.
    PeriodSheet {
        id: periodSheet
        onChoose: (type, name) => { periodSheet.close(); page.ctl.chooseFromSheet(type, name) }
    }

    ModalFilterCashier {
        id: filter
        nameText: page.ctl ? page.ctl.nameController : ""
        isAdmin: page.isAdmin
        users: page.ctl ? page.ctl.userController : null
        onSelectUserRole: (user) => page.ctl.selectUserRole(user)
        onApplyFilter: page.ctl.startApplyFilter()
    }
}
