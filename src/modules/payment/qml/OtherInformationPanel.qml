import QtQuick
import NeltoPos.Ui

// The other-information fields of checkout: note, service charge (account and rate), other
// cost and the final discount with its symbol box. On desktop systems a box with function keys
// (F2 to F7) and the administrator's lock on the final discount; on phones and tablets a section
// that opens and closes, with the service-charge fields always shown.
Item {
    id: panel
    property var controller: Controllers.get("PaymentController")
    readonly property bool desktop: Device.desktopSystem
    property bool expanded: false
    readonly property bool showsServiceCharge: !desktop || (controller && controller.isUseServiceCharge)
    readonly property bool percentMode: controller ? controller.discountSymbol === "%" : true
    readonly property string currency: KitRules.symbol

    width: parent ? parent.width : 400
    implicitHeight: frame.height

    // F2 to F7 on desktop systems.
    function focusKey(key) {
        switch (key) {
        case Qt.Key_F2: noteField.forceActiveFocus(); break
        case Qt.Key_F3:
            if (serviceAccountField.visible) {
                serviceAccountField.forceActiveFocus()
                controller.openAccountSheet()
            }
            break
        case Qt.Key_F4: if (serviceRateField.visible) serviceRateField.forceActiveFocus(); break
        case Qt.Key_F5: otherCostField.forceActiveFocus(); break
        // Locked or not: the lock only refuses typing.
        case Qt.Key_F6: discountField.forceActiveFocus(); break
        case Qt.Key_F7: controller.toggleDiscountSymbol(); break
        }
    }
    function leaveField() { panel.forceActiveFocus() }
    // Typing takes a field off its binding: the controller's texts are copied back on every
    // redraw (a symbol switch empties the discount, a claimed promotion fills it).
    function syncFields() {
        if (!controller)
            return
        const pairs = [[noteField, controller.noteField], [serviceAccountField, controller.serviceAccountField],
                       [serviceRateField, controller.serviceRateField], [otherCostField, controller.otherCostField],
                       [discountField, controller.discountField]]
        for (const [field, value] of pairs)
            if (field.text !== value)
                field.text = value
    }
    Connections {
        target: panel.controller
        function onPaymentSectionChanged() { panel.syncFields() }
        function onUpdated() { panel.syncFields() }
    }

    Repeater {
        model: panel.desktop ? [Qt.Key_F2, Qt.Key_F3, Qt.Key_F4, Qt.Key_F5, Qt.Key_F6, Qt.Key_F7] : []
        delegate: KeyBoardShortcuts {
            required property int modelData
            width: 0; height: 0
            keySet: [modelData]
            onShortcut: panel.focusKey(modelData)
        }
    }

    Rectangle {
        id: frame
        width: parent.width
        height: content.implicitHeight
        color: "white"
        radius: panel.desktop ? 8 : 0
        border.width: panel.desktop ? 1 : 0
        border.color: Theme.lightGrey

        Column {
            id: content
            width: parent.width

            // Heading: a fixed box on desktop, a toggle elsewhere.
            Item {
                objectName: "otherInformationHeader"
                width: parent.width
                height: headerColumn.implicitHeight + 24
                Column {
                    id: headerColumn
                    x: 16; y: 12
                    width: parent.width - 56
                    spacing: 2
                    CustomText {
                        text: Tr.t("other_informations")
                        color: Theme.darkText
                        weight: Font.Bold
                    }
                    CustomText {
                        objectName: "otherInformationSubtitle"
                        text: panel.desktop ? Tr.t("add") + " Note, Final Discount, Other Cost."
                                            : Tr.t("sub_other_informations")
                        color: Theme.secondaryText
                        size: 12
                    }
                }
                Icon {
                    visible: !panel.desktop
                    anchors.right: parent.right; anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow_down"
                    rotation: panel.expanded ? 180 : 0
                    size: 20
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !panel.desktop
                    onClicked: panel.expanded = !panel.expanded
                }
            }

            Column {
                id: fields
                objectName: "otherInformationFields"
                visible: panel.desktop || panel.expanded
                x: 16
                width: parent.width - 32
                spacing: 6
                bottomPadding: 16

                CustomText {
                    text: Tr.t("note") + (panel.desktop ? " [F2]" : "")
                    color: Theme.darkText; size: 13; weight: Font.DemiBold
                }
                InputFieldCustom {
                    id: noteField
                    objectName: "noteField"
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    hintText: "Add some notes"
                    maxLength: 500
                    text: panel.controller ? panel.controller.noteField : ""
                    onChanged: (t) => { panel.controller.noteField = t; panel.controller.changeValueInput(t, "note") }
                    onSubmitted: panel.leaveField()
                }

                CustomText {
                    visible: panel.showsServiceCharge
                    text: Tr.t("service_fee") + (panel.desktop ? " [F3]" : "")
                    color: Theme.darkText; size: 13; weight: Font.DemiBold
                }
                InputFieldCustom {
                    id: serviceAccountField
                    objectName: "serviceAccountField"
                    visible: panel.showsServiceCharge
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    readOnly: true
                    hintText: Tr.t("choose_service_account_fee")
                    text: panel.controller ? panel.controller.serviceAccountField : ""
                    suffixIcon: Component { Icon { name: "arrow_right"; color: Theme.hint; size: 20 } }
                    onTapped: panel.controller.openAccountSheet()
                }
                CustomText {
                    visible: panel.showsServiceCharge
                    text: Tr.t("service_fee") + (panel.desktop ? " [F4]" : "")
                    color: Theme.darkText; size: 13; weight: Font.DemiBold
                }
                InputFieldCustom {
                    id: serviceRateField
                    objectName: "serviceRateField"
                    visible: panel.showsServiceCharge
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    hintText: Tr.t("service_fee_rate")
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: panel.controller ? panel.controller.serviceRateField : ""
                    inputFormatter: (oldText, newText) => panel.controller.acceptPercentText(oldText, newText)
                    suffixIcon: Component {
                        CustomText { text: panel.controller ? panel.controller.serviceRateSymbol : "%"; color: Theme.secondaryText }
                    }
                    onChanged: (t) => { panel.controller.serviceRateField = t; panel.controller.changeValueInput(t, "serviceTax") }
                    onSubmitted: panel.leaveField()
                }

                CustomText {
                    text: Tr.t("other_cost") + (panel.desktop ? " [F5]" : "")
                    color: Theme.darkText; size: 13; weight: Font.DemiBold
                }
                InputFieldCustom {
                    id: otherCostField
                    objectName: "otherCostField"
                    width: parent.width
                    leftPadding: 0; rightPadding: 0
                    hintText: panel.currency + " 0"
                    textAlign: TextInput.AlignRight
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: panel.controller ? panel.controller.otherCostField : ""
                    inputFormatter: (oldText, newText) => panel.controller.formatCurrencyInput(oldText, newText)
                    onChanged: (t) => panel.controller.changeOtherCostInput(t)
                    onSubmitted: panel.leaveField()
                }

                Item {
                    width: parent.width
                    height: discountLabel.implicitHeight
                    CustomText {
                        id: discountLabel
                        text: Tr.t("discount") + (panel.desktop ? " [F6]" : "")
                        color: Theme.darkText; size: 13; weight: Font.DemiBold
                    }
                    CustomText {
                        anchors.right: parent.right
                        visible: panel.desktop
                        text: "[F7]"
                        color: Theme.darkText; size: 13; weight: Font.DemiBold
                    }
                }
                Item {
                    width: parent.width
                    height: discountField.height
                    InputFieldCustom {
                        id: discountField
                        objectName: "discountField"
                        width: parent.width - symbolBox.width - 8
                        leftPadding: 0; rightPadding: 0
                        hintText: Tr.t("0")
                        textAlign: TextInput.AlignRight
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        readOnly: panel.desktop && panel.controller && panel.controller.isDiscountLocked
                        text: panel.controller ? panel.controller.discountField : ""
                        inputFormatter: (oldText, newText) => panel.percentMode
                                                              ? panel.controller.acceptPercentText(oldText, newText) : newText
                        onChanged: (t) => panel.controller.changeDiscountInput(t)
                        onSubmitted: panel.leaveField()
                        onTapped: panel.controller.tapDiscountField()
                        Icon {
                            objectName: "discountLock"
                            visible: discountField.readOnly
                            x: 10
                            anchors.verticalCenter: parent.verticalCenter
                            name: "lock"
                            color: Theme.hint
                            size: 18
                        }
                    }
                    Rectangle {
                        id: symbolBox
                        objectName: "discountSymbolBox"
                        anchors.right: parent.right
                        width: 56
                        height: discountField.frameHeight
                        radius: 5
                        color: Theme.pillBlue
                        border.width: 1
                        border.color: Theme.accent
                        CustomText {
                            objectName: "discountSymbol"
                            anchors.centerIn: parent
                            text: panel.controller ? panel.controller.discountSymbol : "%"
                            color: Theme.accent
                            weight: Font.Bold
                        }
                        MouseArea { anchors.fill: parent; onClicked: panel.controller.toggleDiscountSymbol() }
                    }
                }
            }
        }
    }
}
