import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtCharts
import NeltoPos.Ui

// The desktop dashboard: the information bar over a scrolling left pane (header, the open shift's
// boxes and payment types or the period's tiles, the daily sales) and the menu pane with the
// shortcuts and start selling. Everything it shows is the shared dashboard controller's.
Item {
    id: root
    objectName: "landscapeDashboard"
    property var controller: Controllers.get("DashboardsController")

    signal product()
    signal order()
    signal transactionList()
    signal salesReport()
    signal bestSelling()
    signal stockInfo()
    signal promo()
    signal periodPicker()

    // What the left pane shows, from the open shift and the chosen view.
    readonly property bool shiftOpen: controller ? controller.isCashierOpen : false
    readonly property bool ongoing: controller ? controller.isOngoingTransaction : true
    readonly property bool headerTabs: shiftOpen
    readonly property bool showSecondBar: !ongoing
    readonly property bool showShiftBoxes: ongoing && shiftOpen
    readonly property bool showTiles: !(ongoing && shiftOpen)
    readonly property real keyboardInset: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    readonly property var summary: controller ? controller.paymentSummary : []

    // Whole amounts, halves away from zero.
    function roundHalfAway(value) {
        const v = Number(value) || 0
        return v < 0 ? -Math.round(-v) : Math.round(v)
    }
    function money(value) { return KitRules.money(Number(value) || 0, KitRules.symbol, KitRules.digits) }

    function _redirectProductModule() { root.product() }
    function _redirectIntoTransactionList() { root.transactionList() }
    function _redirectIntoSalesReport() { root.salesReport() }
    function _redirectIntoBestSelling() { root.bestSelling() }
    function _redirectIntoStockInfo() { root.stockInfo() }
    // The arrows do nothing while a newly chosen period is still loading.
    function _onNext() {
        if (!controller || controller.isLoading)
            return
        controller.isAfter = true
        controller.goNext()
    }
    function _onBefore() {
        if (!controller || controller.isLoading)
            return
        controller.isBefore = true
        controller.goBefore()
    }
    // Enter starts selling, except while the cashier sheet's cash field is being typed in.
    function enterPressed() {
        if (controller && controller.cashFocus)
            return
        root.order()
    }

    Rectangle { anchors.fill: parent; color: Theme.canvas }

    // ---- the period bar: previous, the period's name (opens the sheet), next
    Component {
        id: periodBarComponent
        Item {
            implicitHeight: 60
            implicitWidth: 360
            RowLayout {
                anchors.fill: parent
                spacing: 8
                Rectangle {
                    objectName: "dashboardBefore"
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 22
                    color: "white"
                    border.color: Theme.lightGrey
                    Icon { anchors.centerIn: parent; name: "arrow_left"; color: Theme.darkText; size: 22 }
                    MouseArea { anchors.fill: parent; onClicked: root._onBefore() }
                }
                Rectangle {
                    objectName: "dashboardPeriodName"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    radius: 8
                    color: "white"
                    border.color: Theme.lightGrey
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 10
                        Icon { name: "calendar"; color: Theme.primary; size: 18 }
                        CustomText {
                            Layout.fillWidth: true
                            text: root.controller ? root.controller.periodName : ""
                            color: Theme.darkText
                            weight: Font.DemiBold
                            size: 15
                            maxLines: 1
                            elide: Text.ElideRight
                        }
                        Icon { name: "arrow_down"; color: Theme.darkText; size: 18 }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.periodPicker() }
                }
                Rectangle {
                    objectName: "dashboardNext"
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    radius: 22
                    color: "white"
                    border.color: Theme.lightGrey
                    Icon { anchors.centerIn: parent; name: "arrow_right"; color: Theme.darkText; size: 22 }
                    MouseArea { anchors.fill: parent; onClicked: root._onNext() }
                }
            }
        }
    }

    // ---- a card of the period: title, the period's dates, the figure and a picture
    component PeriodTile: Rectangle {
        id: tile
        property string title
        property url picture
        default property alias figure: figureSlot.data
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 150
        radius: 10
        color: "white"
        border.color: Theme.lightGrey
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: art.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 20
            anchors.rightMargin: 8
            spacing: 6
            CustomText { text: tile.title; color: Theme.darkText; weight: Font.Bold; size: 18 }
            CustomText {
                Layout.fillWidth: true
                text: root.controller ? root.controller.periodLabel : ""
                color: Theme.secondaryText
                size: 13
                maxLines: 1
                elide: Text.ElideRight
            }
            Item { id: figureSlot; Layout.fillWidth: true; Layout.preferredHeight: 36 }
        }
        Image {
            id: art
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: 96
            source: tile.picture
            fillMode: Image.PreserveAspectFit
        }
    }

    component Shortcut: Item {
        id: cut
        property string label
        property string icon
        property color tint: Theme.primary
        signal tapped()
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        implicitHeight: 64 + 8 + caption.implicitHeight
        activeFocusOnTab: false
        Rectangle {
            id: circle
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: Qt.rgba(cut.tint.r, cut.tint.g, cut.tint.b, 0.12)
            Icon { anchors.centerIn: parent; name: cut.icon; color: cut.tint; size: 28 }
        }
        CustomText {
            id: caption
            anchors.top: circle.bottom
            anchors.topMargin: 8
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: cut.label
            color: Theme.darkText
            size: 14
            maxLines: 2
        }
        MouseArea { anchors.fill: parent; onClicked: cut.tapped() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // ---- 1. information bar
        Rectangle {
            objectName: "dashboardInfoBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            visible: root.controller ? !root.controller.hideInfoBar : false
            color: "#2D4060"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 12
                spacing: 12
                CustomText {
                    Layout.fillWidth: true
                    text: "Kelola outlet dengan mudah & lengkap menggunakan NeltoVEMO Backoffice. Gratis!"
                    color: "white"
                    size: 14
                    maxLines: 1
                    elide: Text.ElideRight
                }
                Button {
                    objectName: "infoBarOpen"
                    focusPolicy: Qt.NoFocus
                    contentItem: CustomText { text: "Buka"; color: "#2D4060"; weight: Font.Bold; size: 14; horizontalAlignment: Text.AlignHCenter }
                    background: Rectangle { implicitWidth: 72; implicitHeight: 32; radius: 6; color: "white" }
                    onClicked: if (root.controller) root.controller.openBackOffice()
                }
                Item {
                    objectName: "infoBarClose"
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    Icon { anchors.centerIn: parent; name: "close"; color: "white"; size: 20 }
                    MouseArea { anchors.fill: parent; onClicked: if (root.controller) root.controller.closeInfoBar() }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // ---- the left pane, two thirds, scrolling
            Flickable {
                id: left
                objectName: "dashboardLeftPane"
                Layout.preferredWidth: root.width * 2 / 3
                Layout.fillHeight: true
                clip: true
                contentWidth: width
                contentHeight: body.implicitHeight + 48
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                ColumnLayout {
                    id: body
                    x: 24
                    y: 24
                    width: left.width - 48
                    spacing: 16

                    // ---- 2. header
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 14
                        Rectangle {
                            Layout.preferredWidth: 52
                            Layout.preferredHeight: 52
                            radius: 26
                            color: "white"
                            clip: true
                            Image {
                                anchors.fill: parent
                                source: Qt.resolvedUrl("assets/images/shop_ready.png")
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                        CustomText {
                            objectName: "dashboardUserName"
                            Layout.fillWidth: true
                            text: root.controller ? root.controller.userName : ""
                            color: Theme.darkText
                            weight: Font.Bold
                            size: 20
                            maxLines: 2
                            elide: Text.ElideRight
                        }
                        // Tabs while a shift is open, else the period bar.
                        Row {
                            objectName: "dashboardTabs"
                            visible: root.headerTabs
                            spacing: 24
                            Repeater {
                                model: ["ongoing", "custom"]
                                delegate: Item {
                                    required property string modelData
                                    readonly property bool chosen: (modelData === "ongoing") === root.ongoing
                                    objectName: "dashboardTab_" + modelData
                                    activeFocusOnTab: false
                                    width: tabText.implicitWidth + 8
                                    height: 44
                                    CustomText {
                                        id: tabText
                                        anchors.centerIn: parent
                                        text: Tr.t(modelData)
                                        color: parent.chosen ? Theme.accent : Theme.muted
                                        weight: Font.Bold
                                        size: 16
                                    }
                                    Rectangle {
                                        visible: parent.chosen
                                        anchors.bottom: parent.bottom
                                        width: parent.width
                                        height: 2
                                        color: Theme.accent
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: if (root.controller) root.controller.onChangeTrxType(modelData)
                                    }
                                }
                            }
                        }
                        Loader {
                            objectName: "headerPeriodBar"
                            visible: !root.headerTabs
                            active: !root.headerTabs
                            Layout.preferredWidth: 380
                            Layout.preferredHeight: 60
                            sourceComponent: periodBarComponent
                        }
                    }

                    // ---- 3. the second period bar of the custom view
                    Loader {
                        objectName: "bodyPeriodBar"
                        visible: root.showSecondBar
                        active: root.showSecondBar
                        Layout.topMargin: 20
                        Layout.fillWidth: true
                        Layout.preferredHeight: 60
                        sourceComponent: periodBarComponent
                    }

                    // ---- 5. period tiles
                    RowLayout {
                        objectName: "periodTiles"
                        visible: root.showTiles
                        Layout.fillWidth: true
                        spacing: 16
                        PeriodTile {
                            objectName: "salesTile"
                            title: Tr.t("sales")
                            picture: Qt.resolvedUrl("assets/images/cashier_person.png")
                            UserManagementAuthorization {
                                objectName: "salesGate"
                                anchors.fill: parent
                                aclKey: "sales.invoices.list"
                                builder: Component {
                                    Item {
                                        AnimatedCount {
                                            objectName: "salesCount"
                                            visible: granted
                                            anchors.verticalCenter: parent.verticalCenter
                                            count: root.roundHalfAway(root.controller ? root.controller.totalSales : 0)
                                        }
                                        Icon {
                                            objectName: "salesLock"
                                            visible: !granted
                                            anchors.verticalCenter: parent.verticalCenter
                                            name: "lock"
                                            color: Theme.muted
                                            size: 24
                                        }
                                    }
                                }
                            }
                        }
                        PeriodTile {
                            objectName: "transactionTile"
                            title: Tr.t("transaction")
                            picture: Qt.resolvedUrl("assets/images/monitor.png")
                            AnimatedCount {
                                objectName: "transactionCount"
                                anchors.verticalCenter: parent.verticalCenter
                                plain: true
                                count: root.controller ? root.controller.transactionCount : 0
                            }
                        }
                    }

                    // ---- 6. shift boxes
                    RowLayout {
                        objectName: "shiftBoxes"
                        visible: root.showShiftBoxes
                        Layout.fillWidth: true
                        spacing: 16
                        TotalSalesWidget {
                            objectName: "cashBox"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            isCash: true
                            total: root.controller ? root.controller.cashTotal : 0
                        }
                        TotalSalesWidget {
                            objectName: "nonCashBox"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            isCash: false
                            total: root.controller ? root.controller.nonCashTotal : 0
                        }
                    }

                    // ---- 7. payment types of the open shift
                    Rectangle {
                        objectName: "paymentTypeCard"
                        visible: root.showShiftBoxes
                        Layout.fillWidth: true
                        Layout.preferredHeight: paymentColumn.implicitHeight + 32
                        radius: 10
                        color: "white"
                        border.color: Theme.lightGrey
                        ColumnLayout {
                            id: paymentColumn
                            x: 20
                            y: 16
                            width: parent.width - 40
                            spacing: 12
                            CustomText { text: Tr.t("payment_type"); color: Theme.darkText; weight: Font.Bold; size: 18 }
                            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.lightGrey }
                            ColumnLayout {
                                objectName: "paymentEmpty"
                                visible: root.summary.length === 0
                                Layout.alignment: Qt.AlignHCenter
                                Layout.topMargin: 8
                                Layout.bottomMargin: 8
                                spacing: 8
                                Image {
                                    Layout.alignment: Qt.AlignHCenter
                                    source: Qt.resolvedUrl("assets/images/empty_state_payment_type.png")
                                    sourceSize.width: 120
                                    sourceSize.height: 96
                                }
                                CustomText {
                                    Layout.alignment: Qt.AlignHCenter
                                    text: Tr.t("empty_transactions")
                                    color: Theme.secondaryText
                                    size: 14
                                }
                            }
                            RowLayout {
                                objectName: "paymentRows"
                                visible: root.summary.length > 0
                                Layout.fillWidth: true
                                spacing: 24
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignTop
                                    spacing: 12
                                    Repeater {
                                        model: root.summary
                                        delegate: RowLayout {
                                            required property var modelData
                                            Layout.fillWidth: true
                                            spacing: 10
                                            Rectangle {
                                                Layout.preferredWidth: 12
                                                Layout.preferredHeight: 12
                                                radius: 6
                                                color: modelData.color
                                            }
                                            CustomText {
                                                Layout.fillWidth: true
                                                text: modelData.type
                                                color: Theme.darkText
                                                size: 14
                                                maxLines: 1
                                                elide: Text.ElideRight
                                            }
                                            CustomText {
                                                text: root.money(modelData.total)
                                                color: Theme.darkText
                                                weight: Font.DemiBold
                                                size: 14
                                                wrapMode: Text.NoWrap
                                            }
                                        }
                                    }
                                }
                                Loader {
                                    objectName: "paymentDoughnut"
                                    readonly property real side: Device.windowWidth * 0.16
                                    active: root.summary.length > 0
                                    Layout.preferredWidth: side
                                    Layout.preferredHeight: side
                                    sourceComponent: ChartView {
                                        antialiasing: true
                                        legend.visible: false
                                        backgroundColor: "transparent"
                                        margins { left: 0; right: 0; top: 0; bottom: 0 }
                                        PieSeries {
                                            id: pie
                                            holeSize: 0.55
                                            size: 0.95
                                        }
                                        Component.onCompleted: fill()
                                        Connections {
                                            target: root
                                            function onSummaryChanged() { fill() }
                                        }
                                        function fill() {
                                            pie.clear()
                                            const points = root.controller ? root.controller.chartData : []
                                            for (const p of points) {
                                                const slice = pie.append(p.group, p.value)
                                                slice.color = p.color
                                                slice.borderColor = "white"
                                                slice.borderWidth = 1
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // ---- 9. the daily sales
                    CustomText {
                        text: "Overall Sales"
                        color: Theme.darkText
                        weight: Font.Bold
                        size: 18
                    }
                    Rectangle {
                        objectName: "salesChartCard"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 434
                        radius: 10
                        color: "white"
                        border.color: Theme.lightGrey
                        DailySalesChart {
                            id: chart
                            anchors.fill: parent
                            anchors.margins: 16
                            chartHeight: 434 - 32
                            entries: root.controller ? root.controller.dailySalesEntries : []
                            showCreateButton: true
                            onCreateTransaction: root.order()
                        }
                    }
                }
            }

            // ---- 10. the menu pane, one third
            Rectangle {
                objectName: "dashboardMenuPane"
                Layout.preferredWidth: root.width / 3
                Layout.preferredHeight: Math.max(0, parent.height - root.keyboardInset)
                Layout.alignment: Qt.AlignTop
                color: "white"

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 20
                    CustomText { text: "Menu"; color: Theme.darkText; weight: Font.Bold; size: 18 }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Shortcut { objectName: "menuProduct"; label: Tr.t("product"); icon: "box"; tint: Theme.primary; onTapped: root._redirectProductModule() }
                        Shortcut { objectName: "menuTransaction"; label: Tr.t("transaction"); icon: "receipt"; tint: Theme.success; onTapped: root._redirectIntoTransactionList() }
                        Shortcut { objectName: "menuPromo"; label: "Promo"; icon: "percent"; tint: Theme.danger; onTapped: root.promo() }
                    }
                    CustomText { text: Tr.t("report"); color: Theme.darkText; weight: Font.Bold; size: 18 }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Shortcut { objectName: "menuSalesReport"; label: Tr.t("sub_heading_report_1"); icon: "chart_bar"; tint: Theme.warning; onTapped: root._redirectIntoSalesReport() }
                        Shortcut { objectName: "menuBestSelling"; label: Tr.t("sub_heading_report_2"); icon: "chart_line"; tint: "#8854D0"; onTapped: root._redirectIntoBestSelling() }
                        Shortcut { objectName: "menuStockInfo"; label: Tr.t("sub_heading_report_3"); icon: "boxes"; tint: "#0FB9B1"; onTapped: root._redirectIntoStockInfo() }
                    }
                    Item { Layout.fillHeight: true }

                    // ---- 11. start selling, while no on-screen keyboard takes space
                    KeyBoardShortcuts {
                        id: enterKey
                        objectName: "startSellingShortcut"
                        visible: root.keyboardInset === 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: startButton.implicitHeight
                        keySet: [Qt.Key_Return]
                        onShortcut: root.enterPressed()
                        ButtonCustom {
                            id: startButton
                            objectName: "startSelling"
                            anchors.fill: parent
                            leftPadding: 0
                            rightPadding: 0
                            text: Tr.t("start_selling")
                            icon: Component { Icon { name: "cart"; color: "white"; size: 20 } }
                            iconSpacing: 8
                            onClicked: root.order()
                        }
                    }
                }
            }
        }
    }
}
