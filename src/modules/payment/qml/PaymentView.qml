import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// "/payment": the amount due with its summary, the other information and payment panels, and the
// pay button. On desktop systems every step can be done from the keyboard. The checkout
// controller is the route's; the panels are loaded into the frame by their page names.
Rectangle {
    id: view
    objectName: "paymentView"
    color: "white"
    implicitWidth: 1920
    implicitHeight: 1080

    readonly property var controller: Controllers.get("PaymentController")
    readonly property var orders: Controllers.get("OrdersController")
    readonly property bool desktop: Device.desktopSystem
    readonly property bool phone: Device.isPhone
    readonly property bool tablet: Device.isTablet

    // The screen's state.
    property bool isFromGetStarted: false
    property string openPanelType: ""
    property string chosenType: "cash"
    // The start-up's reads have ended.
    property bool isStarted: false
    // Redrawn with "payment_section": figures read through the controller's operations follow it.
    property int revision: 0
    // Another route (a payment-line dialog, a page) is over the screen: its keys rest.
    property int ownDepth: 0
    readonly property bool covered: Navigator.depth > ownDepth

    readonly property real paid: { revision; return controller ? controller.sumTotalPayment() : 0 }
    readonly property bool isPayDisabled: { revision; return controller ? !controller.canPay() : true }
    readonly property bool savingAsReceivable: controller ? controller.isReceivable && paid < controller.total : false
    // A paid down payment counts too: the details are the only place it shows.
    readonly property bool hasDetails: controller ? !(controller.discount === "" && controller.otherCostText === ""
                                                      && controller.totalTax === 0 && controller.note === ""
                                                      && (controller.serviceRateText === "" || controller.serviceRateText === "0")
                                                      && controller.downPayment === 0)
                                                  : false
    readonly property bool showSubtotal: controller ? (controller.otherCostText !== "" || controller.discount !== ""
                                                       || controller.totalTax !== 0
                                                       || (controller.serviceRateText !== "" && controller.serviceRateText !== "0"))
                                                    : false
    readonly property bool kitchenSending: orders ? orders.isPrinting : false
    // The focus handles during which Enter chooses no type, and those of the payment-line editors.
    readonly property var fieldHandles: ["note", "otherCost", "serviceRate", "discount", "cashAmount", "edcReference",
                                         "edcAmount", "adminEmail", "adminPassword"]
    readonly property var editorHandles: ["cashAmount", "edcReference", "edcAmount"]
    readonly property alias scrollView: body

    function money(amount) { return KitRules.money(Number(amount || 0), KitRules.symbol, KitRules.digits) }

    // Opens or closes the panel of a type and, for every type but cash, the payment-line dialog.
    function _openModalMethods(type, line) {
        openPanelType = openPanelType === chosenType ? "" : type
        if (type === "cash")
            return
        if (openPanelType === chosenType)
            openEditor(type, line)
    }
    function openEditor(type, line) {
        Navigator.goDialog("qrc:/qt/qml/NeltoPos/Payment/ModalMethods.qml", { type: type, line: line ? line : null })
    }
    // A type chosen by Enter or by its chip: every line goes, then its panel opens or closes.
    function chooseType(type) {
        if (!type)
            return
        const line = controller.chooseChip(type)
        chosenType = type
        _openModalMethods(type, type === "edc" ? line : null)
    }
    // The edit action of a line row: every line goes, the panel stays open, the dialog opens with it.
    function editLine(type, line) {
        const kept = controller.editLine(line)
        chosenType = type
        openPanelType = type
        openEditor(type, kept)
    }
    function payAction() {
        if (holdingKeys)
            heldKeys.push("pay")
        else
            controller.pressPay()
    }

    // Desktop systems: what is typed while the screen starts (the page sliding in, its reads
    // running, the cash field not there yet) is held, then typed into the cash field in order once
    // the start-up has ended, the pay key in its place among the digits.
    property bool holdingKeys: desktop
    property var heldKeys: []
    // Asked when the screen has started and at each redraw of the controller (its start-up ends with one).
    function releaseKeys() {
        if (!holdingKeys || !isStarted || !controller.screenReady)
            return
        holdingKeys = false
        const input = paymentPanel.item ? paymentPanel.item.cashField : null
        if (input)
            input.forceActiveFocus()
        const keys = heldKeys
        heldKeys = []
        for (const key of keys) {
            if (key === "pay")
                controller.pressPay()
            else if (input)
                typeInto(input, key)
        }
    }
    // One key into a field as the field takes it from the keyboard: inserted (or, "\b", erased
    // before the caret), then the field's own rules (its formatter, its change report).
    function typeInto(input, key) {
        const editor = input.field
        if (key === "\b") {
            if (editor.cursorPosition > 0)
                editor.remove(editor.cursorPosition - 1, editor.cursorPosition)
        } else {
            editor.insert(editor.cursorPosition, key)
        }
        input.edited(editor.text, editor)
    }
    Keys.onPressed: (event) => {
        event.accepted = false
        if (!holdingKeys)
            return
        if (event.key === Qt.Key_F1) {
            // The pay key's wrapper does not hear it while the page is still sliding in.
            if (!payKey.listening)
                payAction()
            event.accepted = true
        } else if (event.key === Qt.Key_Backspace) {
            heldKeys.push("\b")
            event.accepted = true
        } else if (event.text.length === 1 && event.text >= " " && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
            heldKeys.push(event.text)
            event.accepted = true
        }
    }
    // The shortfall tooltip is the payment panel's; shown only while the panel is there.
    function showToolTip() { if (paymentPanel.item && paymentPanel.item.showToolTip) paymentPanel.item.showToolTip() }
    function hideToolTip() { if (paymentPanel.item && paymentPanel.item.hideToolTip) paymentPanel.item.hideToolTip() }
    // A field being typed in (the panels' checkout fields, the editors) keeps Enter for itself.
    function typingField() {
        const f = view.Window.activeFocusItem
        return !!f && f.cursorPosition !== undefined && f.readOnly === false
    }
    function enterKey() {
        if (controller.isPaying || fieldHandles.indexOf(controller.focusedField) >= 0 || typingField())
            return
        chooseType(controller.paymentTypes[controller.highlightedType])
    }
    function escapeKey() {
        if (controller.isPaying || editorHandles.indexOf(controller.focusedField) >= 0)
            return
        // The reset may close the route at once: the highlight goes back first.
        controller.highlightedType = 0
        controller.startBackTransaction(false)
    }

    Component.onCompleted: {
        ownDepth = Navigator.depth
        const args = Navigator.currentArgument
        isFromGetStarted = !!(args && typeof args === "object" && args.isFromGetStarted === true)
        controller.startScreen(desktop)
        if (desktop) {
            view.forceActiveFocus()
            // What was typed after the pay key while the order screen still looked up its codes.
            if (orders)
                heldKeys = orders.takeTypedAhead().concat(heldKeys)
        }
    }
    Connections {
        target: view.controller
        function onPaymentSectionChanged() {
            view.revision++
            view.releaseKeys()
        }
        // The start-up has run its reads: desktop systems open the cash panel.
        function onScreenStarted() {
            if (view.desktop) {
                view.chosenType = "cash"
                view._openModalMethods("cash", null)
            }
            view.isStarted = true
            view.releaseKeys()
        }
    }
    // The system's back: refused on desktop systems; elsewhere it leaves through the reset.
    Keys.onBackPressed: (event) => {
        event.accepted = true
        if (!view.desktop)
            controller.startBackTransaction(false)
    }

    AppBarModule {
        id: bar
        objectName: "paymentAppBar"
        width: parent.width
        title: Tr.t("payment")
        onBackPressed: view.controller.startBackTransaction(false)
    }

    Flickable {
        id: body
        objectName: "paymentBody"
        anchors.top: bar.bottom
        anchors.bottom: bottomBar.top
        width: parent.width
        contentHeight: column.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: if (view.controller && view.controller.scrollPosition !== contentY) view.controller.scrollPosition = contentY
        Connections {
            target: view.controller
            function onPaymentSectionChanged() {
                const y = view.controller.scrollPosition
                if (Math.abs(y - body.contentY) > 0.5)
                    body.contentY = Math.max(0, Math.min(y, Math.max(0, body.contentHeight - body.height)))
            }
        }

        // Away from desktop systems a tap on an empty area ends editing and hides the tooltip.
        MouseArea {
            objectName: "emptyArea"
            width: body.width
            height: Math.max(body.height, column.height)
            enabled: !view.desktop
            onClicked: {
                view.forceActiveFocus()
                Qt.inputMethod.hide()
                view.hideToolTip()
            }
        }

        Column {
            id: column
            objectName: "paymentColumn"
            readonly property real margin: view.tablet ? 217 : 0
            x: margin
            width: body.width - 2 * margin
            spacing: 0

            // The amount due: its header and, when there are any, its details.
            Item {
                id: summary
                objectName: "summary"
                width: parent.width
                height: summaryColumn.height + 32
                Column {
                    id: summaryColumn
                    x: 24
                    y: 16
                    width: parent.width - 48
                    spacing: 8
                    Loader { width: parent.width; active: !view.desktop; visible: active; sourceComponent: details }
                    Item {
                        id: header
                        objectName: "summaryHeader"
                        width: parent.width
                        height: headerColumn.height
                        Column {
                            id: headerColumn
                            width: parent.width - arrow.width - 8
                            spacing: 4
                            CustomText {
                                objectName: "totalLabel"
                                text: Tr.t("total_amount")
                                color: Theme.secondaryText
                            }
                            readonly property bool struck: view.controller && view.controller.totalWithoutFinalDiscount > 0
                                                           && view.controller.totalWithoutFinalDiscount !== view.controller.total
                            // On a phone-class device away from desktop systems the struck amount has a line of its own.
                            readonly property bool struckAbove: !view.desktop && view.phone
                            CustomText {
                                objectName: "struckTotalAbove"
                                visible: headerColumn.struck && headerColumn.struckAbove
                                text: view.money(view.controller ? view.controller.totalWithoutFinalDiscount : 0)
                                color: Theme.muted
                                size: 14
                                decoration: CustomText.LineThrough
                            }
                            Row {
                                spacing: 0
                                CustomText {
                                    objectName: "struckTotal"
                                    visible: headerColumn.struck && !headerColumn.struckAbove
                                    anchors.baseline: totalText.baseline
                                    text: view.money(view.controller ? view.controller.totalWithoutFinalDiscount : 0) + " "
                                    color: Theme.muted
                                    size: 18
                                    decoration: CustomText.LineThrough
                                }
                                CustomText {
                                    id: totalText
                                    objectName: "totalAmount"
                                    text: view.money(view.controller ? view.controller.total : 0)
                                    color: Theme.primary
                                    size: view.phone ? 24 : 30
                                    weight: Font.Bold
                                }
                            }
                        }
                        Icon {
                            id: arrow
                            objectName: "summaryArrow"
                            visible: view.hasDetails
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow_down"
                            rotation: view.controller && view.controller.isExpanded ? 180 : 0
                            color: Theme.secondaryText
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: view.hasDetails
                            onClicked: view.controller.onSetExpand(!view.controller.isExpanded)
                        }
                    }
                    Loader { width: parent.width; active: view.desktop; visible: active; sourceComponent: details }
                }
            }

            Loader {
                id: otherInformation
                objectName: "otherInformationPanel"
                width: parent.width
                source: "qrc:/qt/qml/NeltoPos/Payment/OtherInformationPanel.qml"
                onLoaded: if (item.hasOwnProperty("view")) item.view = view
            }
            Rectangle {
                objectName: "paymentBand"
                width: parent.width
                height: 12
                color: Theme.canvas
            }
            Loader {
                id: paymentPanel
                objectName: "paymentPanel"
                width: parent.width
                source: "qrc:/qt/qml/NeltoPos/Payment/PaymentPanel.qml"
                onLoaded: if (item.hasOwnProperty("view")) item.view = view
            }
        }
    }

    Component {
        id: details
        ExpandedSection {
            objectName: "summaryDetails"
            expand: view.hasDetails && view.controller.isExpanded
            duration: 350
            Column {
                width: parent ? parent.width : 0
                spacing: 8
                topPadding: 8
                bottomPadding: 8
                component Figure: Item {
                    property string label
                    property string value
                    width: parent ? parent.width : 0
                    height: Math.max(l.implicitHeight, v.implicitHeight)
                    CustomText { id: l; text: parent.label; color: Theme.secondaryText }
                    CustomText { id: v; anchors.right: parent.right; text: parent.value; weight: Font.DemiBold }
                }
                Figure {
                    objectName: "subtotalRow"
                    visible: view.showSubtotal
                    label: "Subtotal"
                    value: view.money(view.controller.subtotal)
                }
                SummaryBreakdown { width: parent.width; controller: view.controller; textColor: Theme.secondaryText }
                Figure {
                    objectName: "otherCostRow"
                    visible: view.controller.otherCostText !== ""
                    label: Tr.t("other_cost")
                    value: view.money(Number(view.controller.otherCostText.replace(",", ".")))
                }
                Figure {
                    objectName: "noteRow"
                    visible: view.controller.note !== ""
                    label: Tr.t("note")
                    value: view.controller.note
                }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
                Figure {
                    objectName: "downPaymentRow"
                    visible: view.controller.downPayment !== 0
                    label: Tr.t("down_payment") + " (-)"
                    value: view.money(view.controller.downPayment)
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        objectName: "paymentBottomBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: view.phone ? 52 : 64
        color: "white"
        ButtonCustom {
            id: payButton
            objectName: "payButton"
            anchors.fill: parent
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            bottomPadding: 0
            borderRadius: 0
            minHeight: 1
            backgroundColor: view.isPayDisabled ? "#A5AEBD" : "#2D98DA"
            isLoading: view.kitchenSending
            text: (view.desktop ? "F1 " : "") + Tr.t(view.savingAsReceivable ? "save_as_receivable" : "pay_now")
            fontSize: 16
            onClicked: view.payAction()
            KeyBoardShortcuts {
                id: payKey
                objectName: "payKey"
                anchors.fill: parent
                visible: !view.covered
                keySet: [Qt.Key_F1]
                onShortcut: view.payAction()
            }
        }
    }

    // The whole screen's keys.
    Item {
        anchors.fill: parent
        visible: !view.covered
        KeyBoardShortcuts { objectName: "rightKey"; anchors.fill: parent; keySet: [Qt.Key_Right]; onShortcut: view.controller.highlightNextItem(view.controller.paymentTypes.length) }
        KeyBoardShortcuts { objectName: "leftKey"; anchors.fill: parent; keySet: [Qt.Key_Left]; onShortcut: view.controller.highlightPreviousItem() }
        KeyBoardShortcuts { objectName: "enterKey"; anchors.fill: parent; keySet: [Qt.Key_Return]; onShortcut: view.enterKey() }
        KeyBoardShortcuts { objectName: "numpadEnterKey"; anchors.fill: parent; keySet: [Qt.Key_Enter]; onShortcut: view.enterKey() }
        KeyBoardShortcuts { objectName: "escapeKey"; anchors.fill: parent; keySet: [Qt.Key_Escape]; onShortcut: view.escapeKey() }
    }
}
