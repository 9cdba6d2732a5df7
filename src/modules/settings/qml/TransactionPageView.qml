import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Settings

// The transaction settings of the current outlet and device: switches, pickers and typed entries,
// each saved at once by the controller. Its own route shows the app bar; the settings menu's
// pane shows it without.
Item {
    id: page
    objectName: "transactionPageView"
    property bool showAppbar: true
    readonly property var ctl: TransactionSettingScreens.controller()
    readonly property bool online: Connectivity.isConnected
    readonly property bool restaurant: ctl.isRestaurant
    readonly property bool desktop: ctl.isDesktop
    readonly property var setting: ctl.outletSetting
    readonly property var finalDiscountChoices: [
        { name: "before_taxes", value: "before_taxes" },
        { name: "after_taxes", value: "after_taxes" }
    ]

    // Every visit loads again.
    Component.onCompleted: {
        ctl.checkConnectivity()
        ctl.load()
    }

    Rectangle { anchors.fill: parent; color: "white" }
    // A tap beside the controls takes the focus from the entry being typed in.
    MouseArea { anchors.fill: parent; onClicked: page.forceActiveFocus() }

    component SectionHeader: Rectangle {
        property alias text: label.text
        width: parent ? parent.width : 0
        implicitHeight: label.implicitHeight + 24
        color: Theme.canvas
        CustomText {
            id: label
            x: 16
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            weight: Font.Bold
            color: Theme.darkText
        }
    }

    // A titled switch; the switch follows `checked` again after each toggle, so a change the
    // controller refuses (a missing camera, dine-in kept) shows as it is.
    component SwitchRow: Item {
        id: switchRow
        property string title
        property string description
        property bool checked: false
        signal toggledTo(bool on)
        width: parent ? parent.width : 0
        implicitHeight: texts.implicitHeight + 24
        ColumnLayout {
            id: texts
            x: 16
            width: parent.width - 32 - control.width - 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            CustomText { Layout.fillWidth: true; text: switchRow.title; weight: Font.DemiBold; color: Theme.darkText }
            CustomText {
                Layout.fillWidth: true
                visible: switchRow.description !== ""
                text: switchRow.description
                size: 13
                color: Theme.secondaryText
            }
        }
        Switch {
            id: control
            objectName: switchRow.objectName + "Switch"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            checked: switchRow.checked
            onToggled: {
                const on = checked
                checked = Qt.binding(() => switchRow.checked)
                switchRow.toggledTo(on)
            }
        }
    }

    component Divider: Rectangle { width: parent ? parent.width : 0; height: 1; color: Theme.divider }

    // A row that opens a picker: the chosen name and a chevron.
    component PickerRow: Rectangle {
        id: pickerRow
        property alias text: pickerText.text
        signal tapped()
        width: parent ? parent.width : 0
        implicitHeight: 52
        color: pickerTap.pressed ? Theme.canvas : "white"
        CustomText {
            id: pickerText
            x: 16
            width: parent.width - 56
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.darkText
            maxLines: 1
            elide: Text.ElideRight
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_right"
            color: Theme.darkText
        }
        MouseArea { id: pickerTap; anchors.fill: parent; onClicked: pickerRow.tapped() }
    }

    // A tolerance in minutes, typed at the row's right.
    component ToleranceRow: Item {
        id: toleranceRow
        property string kind
        property string title
        property string description
        property string value
        width: parent ? parent.width : 0
        implicitHeight: Math.max(toleranceTexts.implicitHeight, entry.implicitHeight) + 24
        ColumnLayout {
            id: toleranceTexts
            x: 16
            width: parent.width - 32 - entry.width - 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            CustomText { Layout.fillWidth: true; text: toleranceRow.title; weight: Font.DemiBold; color: Theme.darkText }
            CustomText { Layout.fillWidth: true; text: toleranceRow.description; size: 13; color: Theme.secondaryText }
        }
        InputFieldCustom {
            id: entry
            objectName: toleranceRow.objectName + "Entry"
            width: 170
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 0
            rightPadding: 0
            hintText: "0"
            textAlign: TextInput.AlignRight
            inputMethodHints: Qt.ImhDigitsOnly
            Binding on text { value: toleranceRow.value }
            suffixIcon: Component { CustomText { text: Tr.t("minutes"); color: Theme.secondaryText; size: 14 } }
            onChanged: (t) => page.ctl.editTolerance(toleranceRow.kind, t)
            onSubmitted: (t) => page.ctl.submitTolerance(toleranceRow.kind, t)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            objectName: "appBar"
            visible: page.showAppbar
            Layout.fillWidth: true
            title: Tr.t("transaction")
            onBackPressed: Navigator.close()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "loading"
                anchors.centerIn: parent
                visible: page.ctl.isLoading
                color: Theme.primary
            }

            // A load that did not end well: nothing of it is shown or saved until one does.
            Column {
                objectName: "loadFailed"
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, 420)
                spacing: 12
                visible: !page.ctl.isLoading && page.online && page.ctl.loadFailed
                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "info"; size: 48; color: Theme.danger }
                CustomText {
                    width: parent.width
                    text: Tr.t("transaction_setting_load_failed")
                    weight: Font.Bold
                    size: 16
                    textAlign: Text.AlignHCenter
                    color: Theme.darkText
                }
                CustomText {
                    objectName: "loadError"
                    width: parent.width
                    text: page.ctl.loadError
                    size: 14
                    textAlign: Text.AlignHCenter
                    color: Theme.secondaryText
                }
                ButtonCustom {
                    objectName: "loadTryAgain"
                    anchors.horizontalCenter: parent.horizontalCenter
                    minWidth: 125
                    text: Tr.t("try_again")
                    isLoading: page.ctl.isLoading
                    onClicked: page.ctl.load()
                }
            }

            TryAgainState {
                objectName: "offline"
                anchors.centerIn: parent
                width: parent.width
                visible: !page.ctl.isLoading && !page.online
                onTryAgain: page.ctl.load()
            }

            Flickable {
                id: list
                objectName: "settingsList"
                anchors.fill: parent
                visible: !page.ctl.isLoading && page.online && !page.ctl.loadFailed
                contentHeight: rows.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                ScrollBar.vertical: ScrollBar {}

                MouseArea {
                    width: list.width
                    height: Math.max(list.height, list.contentHeight)
                    onClicked: page.forceActiveFocus()
                }
                Column {
                    id: rows
                    width: list.width

                    SectionHeader { text: "Barcode" }
                    SwitchRow {
                        objectName: "rowBarcode"
                        title: Tr.t("default_barcode")
                        description: Tr.t("default_barcode_description")
                        checked: page.ctl.isBarcodeDefault
                        onToggledTo: (on) => page.ctl.startSwitch("barcode_transaction", on)
                    }

                    SectionHeader { objectName: "headerNewRow"; visible: page.desktop; text: Tr.t("add_new_row_title") }
                    SwitchRow {
                        objectName: "rowNewRow"
                        visible: page.desktop
                        title: Tr.t("add_new_row_subtitle")
                        description: Tr.t("add_new_row_description")
                        checked: page.ctl.isAddNewRow
                        onToggledTo: (on) => page.ctl.startSwitch("new_row", on)
                    }

                    SectionHeader { text: Tr.t("customer") }
                    SwitchRow {
                        objectName: "rowSelectCustomer"
                        title: Tr.t("default_customer")
                        checked: page.ctl.isSelectCustomer
                        onToggledTo: (on) => {
                            page.ctl.selectCustomerSwitch(on)
                            page.ctl.startSaveTransaction()
                        }
                    }
                    Divider { visible: page.ctl.isSelectCustomer }
                    PickerRow {
                        objectName: "rowCustomer"
                        visible: page.ctl.isSelectCustomer
                        text: page.ctl.selectedCustomerName
                        onTapped: page.ctl.startCustomerSheet()
                    }

                    SectionHeader { objectName: "headerOrderType"; visible: page.restaurant; text: "Order Type" }
                    SwitchRow {
                        objectName: "rowDineIn"
                        visible: page.restaurant
                        title: Tr.t("dine_in")
                        description: Tr.t("dine_in_desc")
                        checked: !!page.setting.dine_in
                        onToggledTo: (on) => page.ctl.setOrderType("dine_in", on)
                    }
                    SwitchRow {
                        objectName: "rowTakeAway"
                        visible: page.restaurant
                        title: Tr.t("take_away")
                        description: Tr.t("take_away_desc")
                        checked: !!page.setting.take_away
                        onToggledTo: (on) => page.ctl.setOrderType("take_away", on)
                    }
                    SwitchRow {
                        objectName: "rowFreeTable"
                        visible: page.restaurant
                        title: Tr.t("free_table")
                        description: Tr.t("free_table_desc")
                        checked: !!page.setting.free_table
                        onToggledTo: (on) => page.ctl.setOrderType("free_table", on)
                    }
                    SwitchRow {
                        objectName: "rowReservation"
                        visible: page.restaurant
                        title: Tr.t("reservation")
                        description: Tr.t("reservation_desc")
                        checked: !!page.setting.reservation
                        onToggledTo: (on) => page.ctl.setOrderType("reservation", on)
                    }
                    Column {
                        objectName: "rowTolerance"
                        width: parent.width
                        visible: page.restaurant && !!page.setting.reservation
                        ToleranceRow {
                            objectName: "toleranceBefore"
                            kind: "before"
                            title: Tr.t("tolerance_before_reservation")
                            description: Tr.t("tolerance_before_desc")
                            value: page.ctl.toleranceBeforeText
                        }
                        ToleranceRow {
                            objectName: "toleranceAfter"
                            kind: "after"
                            title: Tr.t("tolerance_after_reservation")
                            description: Tr.t("tolerance_after_desc")
                            value: page.ctl.toleranceAfterText
                        }
                    }

                    SectionHeader { text: Tr.t("default_warehouse") }
                    PickerRow {
                        objectName: "rowWarehouse"
                        text: page.ctl.selectedWarehouseName !== "" ? page.ctl.selectedWarehouseName
                                                                    : Tr.t("select") + " " + Tr.t("warehouse")
                        onTapped: page.ctl.startWarehouseSheet()
                    }

                    SectionHeader { text: Tr.t("tax") }
                    SwitchRow {
                        objectName: "rowTax"
                        title: Tr.t("tax_defaults")
                        description: Tr.t("product_will_use_default_tax")
                        checked: !!page.setting.is_use_tax
                        onToggledTo: (on) => {
                            page.ctl.setOrderType("is_use_tax", on)
                            page.ctl.taxText = ""
                        }
                    }
                    InputFieldCustom {
                        objectName: "rowTaxField"
                        width: parent.width
                        visible: !!page.setting.is_use_tax
                        leftPadding: 16
                        rightPadding: 16
                        bottomPadding: 12
                        readOnly: true
                        hintText: Tr.t("select_tax")
                        text: page.ctl.taxText
                        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
                        onTapped: page.ctl.startTaxSheet()
                    }

                    Divider {}
                    SwitchRow {
                        objectName: "rowServiceCharge"
                        title: Tr.t("usage_serice_fee")
                        description: Tr.t("calculate_service_fee")
                        checked: !!page.setting.is_use_service_charge
                        onToggledTo: (on) => {
                            page.ctl.setOrderType("is_use_service_charge", on)
                            page.ctl.serviceChargeAccountText = ""
                            page.ctl.serviceChargeRateText = ""
                        }
                    }
                    RowLayout {
                        objectName: "rowServiceChargeFields"
                        width: parent.width
                        visible: !!page.setting.is_use_service_charge
                        spacing: 0
                        InputFieldCustom {
                            objectName: "serviceAccountField"
                            Layout.fillWidth: true
                            leftPadding: 16
                            rightPadding: 8
                            bottomPadding: 12
                            readOnly: true
                            hintText: Tr.t("choose_service_account_fee")
                            text: page.ctl.serviceChargeAccountText
                            suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
                            onTapped: page.ctl.startAccountSheet()
                        }
                        InputFieldCustom {
                            objectName: "serviceRateField"
                            Layout.preferredWidth: 200
                            leftPadding: 8
                            rightPadding: 16
                            bottomPadding: 12
                            hintText: Tr.t("service_fee_rate")
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            inputFormatter: (previous, next) => page.ctl.filterRate(previous, next)
                            suffixIcon: Component { CustomText { text: "%"; color: Theme.secondaryText; size: 14 } }
                            onChanged: (t) => page.ctl.editServiceChargeRate(t)
                            // Typing takes the text over; emptied by the switch it follows again.
                            Binding on text { value: page.ctl.serviceChargeRateText }
                        }
                    }

                    SectionHeader { text: Tr.t("receivable") }
                    SwitchRow {
                        objectName: "rowReceivable"
                        title: Tr.t("allow_receivable")
                        description: Tr.t("desc_allow_receivable")
                        checked: page.ctl.isAllowReceivable
                        onToggledTo: (on) => {
                            page.ctl.onChangeAllowReceivable(on)
                            page.ctl.startCompanySave("receivable")
                        }
                    }

                    SectionHeader { text: Tr.t("stock") }
                    SwitchRow {
                        objectName: "rowStock"
                        title: Tr.t("allow_negative_stock_title")
                        description: Tr.t("allow_negative_stock_description")
                        checked: page.ctl.isAllowNegativeStock
                        onToggledTo: (on) => {
                            page.ctl.changeAllowNegativeStock(on)
                            page.ctl.startCompanySave("stock")
                        }
                    }

                    SectionHeader { text: "Final Discount (Before/After Tax)" }
                    CustomExpansionTile {
                        id: finalDiscount
                        objectName: "rowFinalDiscount"
                        width: parent.width
                        title: Tr.t(page.ctl.finalDiscount)
                        titleColor: Theme.darkText
                        titleWeight: Font.DemiBold
                        Repeater {
                            model: page.finalDiscountChoices
                            delegate: Rectangle {
                                required property var modelData
                                readonly property bool current: modelData.value === page.ctl.finalDiscount
                                objectName: "finalDiscount_" + modelData.value
                                width: parent ? parent.width : 0
                                height: 44
                                radius: 8
                                color: current ? Qt.lighter(Theme.primary, 1.8) : "transparent"
                                CustomText {
                                    x: 12
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Tr.t(parent.modelData.name)
                                    color: parent.current ? Theme.primary : Theme.darkText
                                    weight: parent.current ? Font.Bold : Font.Normal
                                }
                                MouseArea { anchors.fill: parent; onClicked: page.ctl.setFinalDicount(parent.modelData.value) }
                            }
                        }
                    }

                    SectionHeader {
                        objectName: "headerAuthenticated"
                        visible: page.desktop
                        text: Tr.t("authenticated_discount_title")
                    }
                    SwitchRow {
                        objectName: "rowAuthenticatedDiscount"
                        visible: page.desktop
                        title: Tr.t("authenticated_discount_subtitle")
                        description: Tr.t("authenticated_discount_description")
                        checked: page.ctl.isAuthenticatedDiscount
                        onToggledTo: (on) => page.ctl.startSwitch("authenticated_discount", on)
                    }
                    SwitchRow {
                        objectName: "rowAuthenticatedPrice"
                        visible: page.desktop
                        title: Tr.t("authenticated_price_subtitle")
                        description: Tr.t("authenticated_price_description")
                        checked: page.ctl.isAuthenticatedPrice
                        onToggledTo: (on) => page.ctl.startSwitch("authenticated_price", on)
                    }
                }
            }
        }
    }
}
