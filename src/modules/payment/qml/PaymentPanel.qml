import QtQuick
import NeltoPos.Ui

// The lower part of checkout: on phones and tablets the promotions claimable at payment, a grey
// separator, then the payment panel (type chips, the open type's panel, the paid, shortfall and
// change figures, the receivable and automatic-print rows), or an invitation to activate a
// payment method when there is none. The frame's state (open panel, chosen type, the editor
// dialog) is reached through `view`: the nearest ancestor with `chooseType` and `editLine`.
Item {
    id: panel
    property var controller: Controllers.get("PaymentController")
    property var view: null
    // Read from the frame when it has them.
    readonly property string openPanelType: view && view.openPanelType !== undefined ? view.openPanelType : ""
    readonly property bool isFromGetStarted: view && view.isFromGetStarted !== undefined ? view.isFromGetStarted : false
    readonly property bool desktop: Device.desktopSystem
    readonly property var engine: controller ? controller.promoEngine : null
    // Bumped by the engine's redraws, so the chips follow them.
    property int promoRevision: 0
    // Bumped by every "payment_section" redraw, so the computed figures follow it.
    property int rev: 0
    readonly property var promoChips: { promoRevision; return controller ? controller.promoChips : [] }
    readonly property bool checkingQuota: { promoRevision; return controller ? controller.isCheckingPromoQuota : false }
    readonly property bool hasMethods: controller ? controller.paymentMethods.length > 0 : false
    readonly property real sidePadding: desktop ? 24 : 16
    readonly property alias addNewTourStep: addNewTour
    readonly property alias promoTourStep: promoTour
    // The cash panel's amount field while the panel is open.
    readonly property Item cashField: cashEditor.item && cashEditor.item.form && cashEditor.item.form.field
                                      ? cashEditor.item.form.field : null

    width: parent ? parent.width : 400
    implicitHeight: column.implicitHeight

    function money(value) {
        return KitRules.money(value, KitRules.symbol, KitRules.digits)
    }
    function chipIcon(type) {
        switch (type) {
        case "cash": return "banknote"
        case "edc": return "credit_card"
        case "qris": return "qr_code"
        case "virtual_account": return "bank"
        default: return "wallet"
        }
    }
    // A chip: the frame chooses the type (every line cleared) and opens or closes its panel.
    function tapChip(type) {
        if (view)
            view.chooseType(type)
    }
    // A line row's edit: every line cleared, the panel kept open, the editor opened with the line.
    function editRow(type, line) {
        if (view)
            view.editLine(type, line)
    }
    function showToolTip() {
        tooltip.visible = true
        tooltipTimer.restart()
    }
    function hideToolTip() {
        tooltipTimer.stop()
        tooltip.visible = false
    }
    function findView() {
        for (let p = panel.parent; p; p = p.parent)
            if (typeof p.chooseType === "function" && typeof p.editLine === "function")
                return p
        return null
    }
    function findFlickable() {
        for (let p = panel.parent; p; p = p.parent)
            if (p.contentY !== undefined && p.flickableDirection !== undefined)
                return p
        return null
    }
    Component.onCompleted: if (!view) view = findView()

    Connections {
        target: panel.engine
        ignoreUnknownSignals: true
        function onPromoWidgetChanged() { panel.promoRevision++ }
        function onPaymentSectionChanged() { panel.promoRevision++ }
        function onProductListChanged() { panel.promoRevision++ }
        function onUpdated() { panel.promoRevision++ }
    }
    Connections {
        target: panel.controller
        function onPromoWidgetChanged() { panel.promoRevision++ }
        function onPaymentSectionChanged() { panel.rev++ }
        function onUpdated() { panel.rev++ }
    }

    // F8: the receivable switch (nothing while the pay button is pressed).
    KeyBoardShortcuts {
        objectName: "receivableKey"
        width: 0; height: 0
        enabled: panel.desktop
        keySet: [Qt.Key_F8]
        onShortcut: panel.controller.pressReceivableKey()
    }

    Column {
        id: column
        width: parent.width

        // ---- promotions claimable at payment (phones and tablets)
        Item {
            id: promoSection
            objectName: "promoPanel"
            width: parent.width
            visible: !panel.desktop && panel.promoChips.length > 0
            height: visible ? promoColumn.implicitHeight + 28 : 0
            Column {
                id: promoColumn
                x: panel.sidePadding
                y: 12
                width: parent.width - 2 * panel.sidePadding
                spacing: 10
                CustomText {
                    text: Tr.t("Promo")
                    color: Theme.darkText
                    weight: Font.Bold
                }
                Flow {
                    id: promoFlow
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: panel.promoChips
                        delegate: Column {
                            id: promoChip
                            required property var modelData
                            objectName: "promoChip_" + modelData.id
                            spacing: 2
                            Rectangle {
                                objectName: "promoChipBox"
                                readonly property bool claimed: promoChip.modelData.claimed
                                readonly property bool usedUp: promoChip.modelData.usedUp
                                width: Math.max(64, promoName.implicitWidth + 24)
                                height: 34
                                radius: 17
                                color: usedUp ? "#C9CED7" : claimed ? Theme.lightGrey : "white"
                                border.width: claimed || usedUp ? 0 : 1
                                border.color: Theme.lightGrey
                                CustomText {
                                    id: promoName
                                    anchors.centerIn: parent
                                    visible: !panel.checkingQuota
                                    text: promoChip.modelData.name
                                    size: 13
                                    color: Theme.darkText
                                    weight: Font.DemiBold
                                    wrapMode: Text.NoWrap
                                }
                                Spinner {
                                    anchors.centerIn: parent
                                    width: 16; height: 16
                                    visible: panel.checkingQuota
                                }
                                MouseArea {
                                    anchors.fill: parent
                                    enabled: !parent.usedUp
                                    onClicked: panel.controller.claimPromoPayment(promoChip.modelData.id)
                                }
                            }
                            CustomText {
                                objectName: "quotaExpired"
                                visible: promoChip.modelData.usedUp
                                text: Tr.t("quota_expired")
                                size: 11
                                color: Theme.danger
                            }
                        }
                    }
                }
            }
            // Step 92 of the tour, 1 ms after the panel is laid out.
            Timer {
                id: promoTourTimer
                interval: 1
                onTriggered: if (panel.controller.shouldStartPromoTour(panel.isFromGetStarted)) promoTour.start()
            }
            onVisibleChanged: if (visible) promoTourTimer.restart()
            Component.onCompleted: if (visible) promoTourTimer.restart()
        }
        Rectangle {
            objectName: "panelSeparator"
            visible: !panel.desktop
            width: parent.width
            height: visible ? 8 : 0
            color: Theme.lightGrey
        }

        // ---- the payment panel
        Column {
            id: methodsPanel
            objectName: "methodsPanel"
            visible: panel.hasMethods
            x: panel.sidePadding
            width: parent.width - 2 * panel.sidePadding
            topPadding: 16
            spacing: 12

            Item {
                width: parent.width
                height: heading.implicitHeight
                CustomText {
                    id: heading
                    width: parent.width - addNew.width - 8
                    text: Tr.t("select") + " " + Tr.t("payment_method")
                    color: Theme.darkText
                    weight: Font.Bold
                }
                CustomText {
                    id: addNew
                    objectName: "addNewMethod"
                    anchors.right: parent.right
                    text: "+ " + Tr.t("add") + " " + Tr.t("new")
                    color: Theme.accent
                    weight: Font.Bold
                    wrapMode: Text.NoWrap
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        onClicked: panel.controller.startOpenPaymentMethodView()
                    }
                    // Step 91 of the tour starts itself on phones and tablets from the checklist.
                    Timer {
                        id: addNewTourTimer
                        interval: 1
                        onTriggered: panel.startAddNewTour()
                    }
                    Component.onCompleted: if (!panel.desktop && panel.isFromGetStarted) addNewTourTimer.start()
                }
            }

            // One chip per payment type, scrolling sideways.
            Flickable {
                objectName: "typeChips"
                width: parent.width
                height: 44
                contentWidth: chipRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                Row {
                    id: chipRow
                    spacing: 8
                    Repeater {
                        model: panel.controller ? panel.controller.paymentTypes : []
                        delegate: Rectangle {
                            id: chip
                            required property string modelData
                            required property int index
                            objectName: "typeChip_" + modelData
                            readonly property bool highlighted: ["cash", "edc", "other"].indexOf(modelData) >= 0
                                                                && panel.openPanelType === modelData
                            readonly property color tint: highlighted ? Theme.accent : Theme.darkText
                            width: chipContent.implicitWidth + 28
                            height: 40
                            radius: 8
                            color: highlighted ? Theme.pillBlue : "white"
                            border.width: 1
                            border.color: highlighted ? Theme.accent : Theme.lightGrey
                            Row {
                                id: chipContent
                                anchors.centerIn: parent
                                spacing: 6
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: panel.chipIcon(chip.modelData)
                                    color: chip.tint
                                    size: 18
                                }
                                CustomText {
                                    objectName: "chipLabel"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: panel.controller.chipLabel(chip.modelData)
                                    color: chip.tint
                                    size: 14
                                    weight: Font.DemiBold
                                    wrapMode: Text.NoWrap
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: panel.tapChip(chip.modelData)
                            }
                        }
                    }
                }
            }

            // The open type's panel.
            Loader {
                id: cashEditor
                objectName: "cashEditor"
                width: parent.width
                active: panel.openPanelType === "cash"
                visible: active
                source: "qrc:/qt/qml/NeltoPos/Payment/ModalMethodsNew.qml"
                onLoaded: if (item.type !== undefined) item.type = "cash"
            }
            Column {
                objectName: "lineRows"
                width: parent.width
                spacing: 8
                visible: panel.openPanelType === "edc" || panel.openPanelType === "other"
                Repeater {
                    model: !panel.controller ? []
                           : panel.openPanelType === "edc" ? panel.controller.edcPayments
                           : panel.openPanelType === "other" ? panel.controller.otherPayments : []
                    delegate: Loader {
                        id: rowLoader
                        required property var modelData
                        objectName: "lineRow"
                        width: parent ? parent.width : 0
                        readonly property string rowName: panel.controller.lineName(modelData)
                        readonly property double rowAmount: modelData.amount_origin
                        readonly property string methodId: modelData.payment_method ? modelData.payment_method.id : ""
                        function edit() { panel.editRow(panel.openPanelType, modelData) }
                        function remove() {
                            if (panel.openPanelType === "edc")
                                panel.controller.removeEdcPayment(methodId)
                            else
                                panel.controller.removeOtherPayment(methodId)
                        }
                        Component.onCompleted: setSource("qrc:/qt/qml/NeltoPos/Payment/SelectedMethodTile.qml",
                                                         { name: rowName, amount: rowAmount })
                        onLoaded: {
                            item.edit.connect(edit)
                            item.remove.connect(remove)
                        }
                    }
                }
            }

            Rectangle { width: parent.width; height: 1; color: Theme.lightGrey }

            // Paid, shortfall and change.
            Item {
                objectName: "paidRow"
                width: parent.width
                height: paidLabel.implicitHeight
                CustomText { id: paidLabel; text: "Total " + Tr.t("payment"); color: Theme.darkText }
                CustomText {
                    objectName: "paidAmount"
                    anchors.right: parent.right
                    text: { panel.rev; return panel.money(panel.controller.sumTotalPayment()) }
                    color: Theme.darkText
                    weight: Font.Bold
                    wrapMode: Text.NoWrap
                }
            }
            Item {
                id: shortfallRow
                objectName: "shortfallRow"
                readonly property double deficient: { panel.rev; return panel.controller.sumDeficient() }
                visible: deficient < 0
                width: parent.width
                height: visible ? shortfallLabel.implicitHeight : 0
                Row {
                    spacing: 6
                    Icon {
                        objectName: "shortfallInfo"
                        visible: panel.controller.isAllowReceivable
                        name: "info"
                        color: Theme.danger
                        size: 18
                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: panel.showToolTip() }
                    }
                    CustomText { id: shortfallLabel; text: Tr.t("deficient"); color: Theme.danger }
                }
                CustomText {
                    objectName: "shortfallAmount"
                    anchors.right: parent.right
                    text: panel.money(Math.abs(shortfallRow.deficient))
                    color: Theme.danger
                    weight: Font.Bold
                    wrapMode: Text.NoWrap
                }
                Rectangle {
                    id: tooltip
                    objectName: "deficientTooltip"
                    visible: false
                    z: 10
                    y: -height - 6
                    width: Math.min(parent.width, 320)
                    height: tooltipText.implicitHeight + 16
                    radius: 6
                    color: Theme.darkText
                    CustomText {
                        id: tooltipText
                        x: 8; y: 8
                        width: parent.width - 16
                        text: Tr.t("deficient_content")
                        color: "white"
                        size: 12
                    }
                    Timer { id: tooltipTimer; interval: 3000; onTriggered: tooltip.visible = false }
                }
            }
            Item {
                id: changeRow
                objectName: "changeRow"
                readonly property double change: { panel.rev
                                                   const cash = panel.controller.hasCashPayment
                                                                ? panel.controller.cashPayment.amount_origin : 0
                                                   return panel.controller.cashTendered - cash }
                visible: change > 0
                width: parent.width
                height: visible ? changeLabel.implicitHeight : 0
                CustomText { id: changeLabel; text: Tr.t("change"); color: Theme.darkText }
                CustomText {
                    objectName: "changeAmount"
                    anchors.right: parent.right
                    text: panel.money(changeRow.change)
                    color: Theme.darkText
                    weight: Font.Bold
                    wrapMode: Text.NoWrap
                }
            }

            // The receivable switch, while the company allows receivables.
            Item {
                objectName: "receivableRow"
                visible: panel.controller.isAllowReceivable
                width: parent.width
                height: visible ? 32 : 0
                readonly property bool ticked: { panel.rev; return panel.controller.isReceivableTicked() }
                MouseArea { anchors.fill: parent; onClicked: panel.controller.tapReceivableRow() }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    CheckMark {
                        objectName: "receivableBox"
                        checked: parent.parent.ticked
                        onToggled: (on) => panel.controller.onChangeReceivableTransaction(on)
                    }
                    CustomText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t("receivable_transaction") + (panel.desktop ? " [F8]" : "")
                        color: Theme.darkText
                    }
                }
            }
            // Automatic printing after the sale, always shown.
            Item {
                objectName: "autoPrintRow"
                width: parent.width
                height: Math.max(32, autoPrintText.implicitHeight)
                MouseArea { anchors.fill: parent; onClicked: panel.controller.tapAutoPrintRow() }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 10
                    CheckMark {
                        objectName: "autoPrintBox"
                        checked: panel.controller.isAutoPrint
                        onToggled: (on) => panel.controller.onChangeAutoPrint(on)
                    }
                    CustomText {
                        id: autoPrintText
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 40
                        text: Tr.t("auto_print")
                        color: Theme.darkText
                    }
                }
            }
            Item { width: 1; height: 8 }
        }

        // ---- no active payment method
        Column {
            objectName: "emptyMethods"
            visible: panel.controller ? !panel.hasMethods && !panel.controller.isLoading : false
            x: panel.sidePadding
            width: parent.width - 2 * panel.sidePadding
            topPadding: 24
            bottomPadding: 24
            spacing: 10
            Image {
                objectName: "emptyPicture"
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/qt/qml/NeltoPos/Payment/assets/images/payment_method_transaction_empty.png"
                width: 180; height: 135
                fillMode: Image.PreserveAspectFit
            }
            CustomText {
                width: parent.width
                text: Tr.t("no_payment_method_available")
                color: Theme.darkText
                weight: Font.Bold
                textAlign: Text.AlignHCenter
            }
            CustomText {
                width: parent.width
                text: Tr.t("must_activate_payment_method")
                color: Theme.secondaryText
                size: 13
                textAlign: Text.AlignHCenter
            }
            ButtonCustom {
                objectName: "activateNow"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Tr.t("activate_now")
                onClicked: panel.controller.startOpenPaymentMethodView()
            }
        }
    }

    function startAddNewTour() {
        const flick = findFlickable()
        if (!flick) {
            addNewTour.start()
            return
        }
        scrollAnimation.target = flick
        scrollAnimation.to = Math.max(0, Math.min(flick.contentY + 1200, flick.contentHeight - flick.height))
        scrollAnimation.start()
    }
    NumberAnimation {
        id: scrollAnimation
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
        onFinished: addNewTour.start()
    }
    function addNewFromTour() {
        panel.controller.startOpenPaymentMethodView()
    }

    TourOverlay {
        id: addNewTour
        objectName: "addNewTour"
        target: addNew
        title: "Metode Pembayaran"
        description: "Anda dapat menambahkan metode pembayaran secara cepat dengan klik label disamping"
        secondaryText: "Tutup"
        buttonText: "Tambah \nMetode \nPembayaran"
        onFinished: panel.addNewFromTour()
        // A tap on the highlighted link is the second button.
        MouseArea {
            objectName: "addNewTourHole"
            x: addNewTour.hole.x; y: addNewTour.hole.y
            width: addNewTour.hole.width; height: addNewTour.hole.height
            onClicked: addNewTour.finish()
        }
    }
    TourOverlay {
        id: promoTour
        objectName: "promoTour"
        target: promoFlow
        title: "Promo Aktif"
        description: "Anda bisa cek dan menggunakan promo yang sedang aktif disini."
        buttonText: "Selesai"
        onFinished: panel.controller.finishPromoTour()
    }
}
