import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// The content of the multi-price sheet: the rows of prices by customer group and outlet of one
// thing sold (a product, one variation, a package). It keeps no state: everything shown comes
// from the parameters, bound by the opener to its controller, and every change goes back through
// the opener's callbacks. It stands inside MultiPriceFormView:
//
//   MultiPriceFormView {
//       MultiPriceForm {
//           title: ctl.nameText
//           priceRows: ctl.multiPriceRows
//           onAddRow: () => ctl.addMultiPrice()
//           ...
//       }
//   }
//
// Parameters (the field lists and priceRows run index for index; row i is entry i of each):
//   title: string                  the header's title
//   isPercentShown: bool           the percent column shows and row prices are read-only
//   isFromForm: bool               the variation block shows
//   isMultiPriceMode: bool         the rows section shows; the variation price shows the range, read-only
//   variationNameField: string     the variation's name (variation block)
//   rangePriceField: string        the variation's price range (variation block in multi-price mode)
//   standardPriceField: string     the standard selling price text
//   priceMethodField: string       the chosen price method's name
//   classificationFields: [string] per row: the customer group's name
//   outletFields: [string]         per row: the outlet's name
//   priceFields: [string]          per row: the selling price text
//   percentFields: [string]        per row: the percentage text
//   priceRows: list                the rows being edited; only their count is read
// Callbacks (functions; a missing one is skipped):
//   onOpenPriceMethod()                 opens the price-method picker
//   onAddRow()                          appends an empty row
//   onCancelSheet()                     drops the sheet's unsaved state; the sheet then closes
//   onSaveSheet()                       runs once every shown field passed the sheet's own check
//                                       (the messages show under the fields); stores the rows.
//                                       The sheet then closes unless it answers false. It must
//                                       not close the sheet itself.
//   onRecalculate(text)                 the standard price was typed: text is the new field text,
//                                       which the opener keeps; then it recomputes the row prices
//   onChangeRow(kind, text, row)        a row's percent ("persen") or price ("selling_price") was
//                                       typed: the opener keeps text in that row's field and applies it
//   onRemoveRow(row)                    removes a row
//   onOpenClassification(row)           opens the customer-group picker for a row
//   onOpenOutlet(row)                   opens the outlet picker for a row
//   onSwitchMultiPrice(on)              optional: the variation block's multi-price switch
// Signals: closeRequested(), after Cancel, the close cross or a save that went through.
Item {
    id: form
    objectName: "multiPriceForm"

    property string title: ""
    property bool isPercentShown: false
    property bool isFromForm: false
    property bool isMultiPriceMode: true
    property string variationNameField: ""
    property string rangePriceField: ""
    property string standardPriceField: ""
    property string priceMethodField: ""
    property var classificationFields: []
    property var outletFields: []
    property var priceFields: []
    property var percentFields: []
    property var priceRows: []

    property var onOpenPriceMethod: null
    property var onAddRow: null
    property var onCancelSheet: null
    property var onSaveSheet: null
    property var onRecalculate: null
    property var onChangeRow: null
    property var onRemoveRow: null
    property var onOpenClassification: null
    property var onOpenOutlet: null
    property var onSwitchMultiPrice: null

    signal closeRequested()

    // Set once the sheet was cancelled or saved: nothing runs twice.
    property bool finished: false

    readonly property int rowCount: priceRows ? priceRows.length : 0
    readonly property bool tablet: Device.deviceType === "tablet"
    readonly property bool desktop: Device.deviceType === "desktop"
    readonly property bool keyboardShown: Qt.inputMethod.visible
    readonly property real keyboardHeight: keyboardShown ? Qt.inputMethod.keyboardRectangle.height : 0
    // Tablets show them in multi-price mode, phones always, desktops never.
    readonly property bool showsStandardPrice: tablet ? isMultiPriceMode : !desktop
    readonly property bool showsSave: !(isMultiPriceMode && rowCount === 0)
    readonly property string moneyHint: KitRules.symbol + " 0"

    readonly property real pinnedHeight: (pinnedHeader.visible ? pinnedHeader.implicitHeight : 0)
                                         + (pinnedButtons.visible ? pinnedButtons.implicitHeight : 0)
    implicitWidth: 900
    implicitHeight: pinnedHeight + body.implicitHeight + 16

    function call(fn) {
        if (typeof fn !== "function")
            return undefined
        return fn.apply(null, Array.prototype.slice.call(arguments, 1))
    }
    function required(message) { return (text) => (text || "").trim() === "" ? message : "" }

    // Every shown field's check, each showing its own message; true when all pass.
    function validate() {
        let valid = true
        const fields = [variationPrice, standardPrice, priceMethod]
        for (const f of fields) {
            if (f.visible && f.enabled && !f.validate())
                valid = false
        }
        if (form.isMultiPriceMode) {
            for (let i = 0; i < rows.count; ++i) {
                const line = rows.itemAt(i)
                if (line && !line.validateRow())
                    valid = false
            }
        }
        return valid
    }
    function cancel() {
        if (form.finished)
            return
        form.finished = true
        form.call(form.onCancelSheet)
        form.closeRequested()
    }
    function save() {
        if (form.finished || !form.validate())
            return
        if (form.call(form.onSaveSheet) === false)
            return
        form.finished = true
        form.closeRequested()
    }

    // A field of the sheet: outlined, one line, its text following the opener's value unless the
    // user is the one who just changed it.
    component SheetField: InputFieldCustom {
        property string value: ""
        leftPadding: 0
        rightPadding: 0
        fillColor: readOnly ? Theme.canvas : "white"
        onValueChanged: if (text !== value) text = value
        Component.onCompleted: text = value
    }
    component PickerField: SheetField {
        readOnly: true
        fillColor: "white"
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
    }
    component MoneyField: SheetField {
        hintText: KitRules.symbol + " 0"
        textAlign: TextInput.AlignRight
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        inputFormatter: (oldText, newText) => ProductFormScreen.formatPrice(oldText, newText)
    }
    component Caption: CustomText {
        color: Theme.darkText
        size: 14
        weight: Font.DemiBold
    }

    // Inline components do not see this file's ids: the form comes in as `host`.
    component Header: Item {
        id: head
        property var host: null
        implicitHeight: headerTitle.implicitHeight + 32 + 24
        CustomText {
            id: headerTitle
            objectName: "sheetTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 48
            anchors.rightMargin: 48
            y: 24
            text: head.host ? head.host.title : ""
            size: 20
            weight: Font.Bold
            color: Theme.darkText
            horizontalAlignment: Text.AlignHCenter
            maxLines: 2
            elide: Text.ElideRight
        }
        Item {
            objectName: "closeCross"
            anchors.right: parent.right
            y: 12
            width: 44
            height: 44
            Icon { anchors.centerIn: parent; name: "close"; color: Theme.darkText }
            MouseArea { anchors.fill: parent; onClicked: head.host.cancel() }
        }
    }

    component Buttons: Item {
        id: bar
        property var host: null
        implicitHeight: 74
        RowLayout {
            anchors.fill: parent
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 16
            ButtonCustom {
                objectName: "cancelButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                minHeight: 50
                text: Tr.t("cancel")
                outlined: true
                hasBackgroundColor: false
                textColor: Theme.primary
                borderColor: Theme.primary
                onClicked: bar.host.cancel()
            }
            ButtonCustom {
                objectName: "saveButton"
                visible: bar.host ? bar.host.showsSave : false
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                leftPadding: 0
                rightPadding: 0
                topPadding: 0
                bottomPadding: 0
                minHeight: 50
                text: Tr.t("save")
                onClicked: bar.host.save()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 0

        Header {
            id: pinnedHeader
            objectName: "pinnedHeader"
            host: form
            visible: !form.keyboardShown
            Layout.fillWidth: true
        }

        Flickable {
            id: scroll
            objectName: "sheetScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: body.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Column {
                id: body
                width: scroll.width
                spacing: 12

                Header {
                    objectName: "scrolledHeader"
                    host: form
                    visible: form.keyboardShown
                    width: parent.width
                }

                // The variation: its name, its price (the range in multi-price mode) and the switch.
                Column {
                    objectName: "variationBlock"
                    visible: form.isFromForm
                    width: parent.width
                    spacing: 8
                    Caption { text: "Variation" }
                    SheetField {
                        objectName: "variationNameField"
                        width: parent.width
                        readOnly: true
                        fillColor: Theme.canvas
                        value: form.variationNameField
                    }
                    Caption { text: "Price" }
                    MoneyField {
                        id: variationPrice
                        objectName: "variationPriceField"
                        width: parent.width
                        enabled: form.isFromForm
                        readOnly: form.isMultiPriceMode
                        value: form.isMultiPriceMode ? form.rangePriceField : form.standardPriceField
                        validator: form.required("Price is required")
                        onChanged: (text) => {
                            if (!form.isMultiPriceMode)
                                form.call(form.onRecalculate, text)
                        }
                    }
                    RowLayout {
                        width: parent.width
                        Switch {
                            objectName: "multiPriceSwitch"
                            focusPolicy: Qt.NoFocus
                            checked: form.isMultiPriceMode
                            onToggled: {
                                const on = checked
                                // The opener's value decides; without a switch action nothing changes.
                                checked = Qt.binding(() => form.isMultiPriceMode)
                                form.call(form.onSwitchMultiPrice, on)
                            }
                        }
                        Caption { text: "Multiprice"; Layout.fillWidth: true }
                    }
                }

                // The standard price and the method: side by side on tablets, stacked on phones.
                GridLayout {
                    objectName: "standardPriceBlock"
                    visible: form.showsStandardPrice
                    width: parent.width
                    columns: form.tablet ? 2 : 1
                    columnSpacing: 16
                    rowSpacing: 8
                    flow: GridLayout.TopToBottom
                    rows: form.tablet ? 2 : 4
                    Caption { text: "Standard Selling Price" }
                    MoneyField {
                        id: standardPrice
                        objectName: "standardPriceField"
                        Layout.fillWidth: true
                        enabled: form.showsStandardPrice
                        value: form.standardPriceField
                        validator: form.required("Price is required")
                        onChanged: (text) => form.call(form.onRecalculate, text)
                    }
                    Caption { text: "Price Method" }
                    PickerField {
                        id: priceMethod
                        objectName: "priceMethodField"
                        Layout.fillWidth: true
                        enabled: form.showsStandardPrice
                        hintText: Tr.t("select") + " Price Method"
                        value: form.priceMethodField
                        validator: form.required(Tr.t("field_required"))
                        onTapped: form.call(form.onOpenPriceMethod)
                    }
                }

                Column {
                    objectName: "rowsSection"
                    visible: form.isMultiPriceMode
                    width: parent.width
                    spacing: 0

                    Rectangle { visible: form.tablet; width: parent.width; height: 1; color: Theme.divider }
                    CustomText {
                        visible: !form.tablet
                        text: "Multi Price"
                        color: Theme.darkText
                        size: 16
                        weight: Font.Bold
                        bottomPadding: 16
                    }
                    // Column headings over the tablet's one-line rows.
                    RowLayout {
                        objectName: "columnHeadings"
                        visible: form.tablet
                        x: 8
                        width: parent.width - 16
                        height: 40
                        spacing: 12
                        Caption { Layout.fillWidth: true; Layout.preferredWidth: 200; text: Tr.t("classification").toUpperCase() }
                        Caption { Layout.fillWidth: true; Layout.preferredWidth: 200; text: Tr.t("outlet").toUpperCase() }
                        Caption { visible: form.isPercentShown; Layout.preferredWidth: 100; text: "%" }
                        Caption { Layout.fillWidth: true; Layout.preferredWidth: 200; text: Tr.t("selling_price").toUpperCase() }
                        Item { Layout.preferredWidth: 60 }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }

                    Column {
                        objectName: "priceRows"
                        width: parent.width
                        topPadding: 12
                        spacing: 12
                        Repeater {
                            id: rows
                            // Built again only when a row comes or goes, so typing keeps the focus.
                            model: form.rowCount
                            delegate: Rectangle {
                                id: line
                                required property int index
                                objectName: "priceRow" + index
                                width: parent ? parent.width : 0
                                height: lineBox.implicitHeight + 16
                                radius: 5
                                color: Theme.canvas

                                function validateRow() {
                                    let valid = true
                                    for (const f of [classification, outlet, percent, price]) {
                                        if (f.visible && !f.validate())
                                            valid = false
                                    }
                                    return valid
                                }

                                GridLayout {
                                    id: lineBox
                                    x: 8
                                    y: 8
                                    width: parent.width - 16
                                    columns: form.tablet ? 5 : 4
                                    columnSpacing: 12
                                    rowSpacing: 4

                                    // Stacked rows: captions over the fields, two lines.
                                    Caption {
                                        visible: !form.tablet
                                        Layout.row: 0
                                        Layout.column: 0
                                        Layout.columnSpan: 3
                                        text: "Classification"
                                    }
                                    PickerField {
                                        id: classification
                                        objectName: "classificationField"
                                        Layout.row: form.tablet ? 0 : 1
                                        Layout.column: 0
                                        Layout.columnSpan: form.tablet ? 1 : 3
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 200
                                        Layout.minimumWidth: 0
                                        Layout.alignment: Qt.AlignTop
                                        hintText: Tr.t("select") + " " + Tr.t("classification")
                                        value: form.classificationFields[line.index] || ""
                                        validator: form.required("Classification is required")
                                        onTapped: form.call(form.onOpenClassification, line.index)
                                    }
                                    Caption {
                                        visible: !form.tablet
                                        Layout.row: 2
                                        Layout.column: 0
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 200
                                        text: "Outlet"
                                    }
                                    PickerField {
                                        id: outlet
                                        objectName: "outletField"
                                        Layout.row: form.tablet ? 0 : 3
                                        Layout.column: form.tablet ? 1 : 0
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 200
                                        Layout.minimumWidth: 0
                                        Layout.alignment: Qt.AlignTop
                                        hintText: Tr.t("select") + " " + Tr.t("outlet")
                                        value: form.outletFields[line.index] || ""
                                        validator: form.required("Outlet is required")
                                        onTapped: form.call(form.onOpenOutlet, line.index)
                                    }
                                    SheetField {
                                        id: percent
                                        objectName: "percentField"
                                        visible: form.isPercentShown
                                        Layout.row: form.tablet ? 0 : 3
                                        Layout.column: form.tablet ? 2 : 1
                                        Layout.preferredWidth: form.tablet ? 100 : 56
                                        Layout.maximumWidth: Layout.preferredWidth
                                        Layout.alignment: Qt.AlignTop
                                        textAlign: TextInput.AlignRight
                                        inputMethodHints: Qt.ImhDigitsOnly
                                        inputFormatter: (oldText, newText) => newText.replace(/[^0-9]/g, "")
                                        value: form.percentFields[line.index] || ""
                                        validator: form.required("fill is required")
                                        onChanged: (text) => form.call(form.onChangeRow, "persen", text, line.index)
                                    }
                                    Caption {
                                        visible: !form.tablet
                                        Layout.row: 2
                                        Layout.column: 2
                                        Layout.columnSpan: 2
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 200
                                        text: "Selling Price"
                                    }
                                    MoneyField {
                                        id: price
                                        objectName: "sellingPriceField"
                                        Layout.row: form.tablet ? 0 : 3
                                        Layout.column: form.tablet ? 3 : 2
                                        Layout.columnSpan: form.tablet ? 1 : 2
                                        Layout.fillWidth: true
                                        Layout.preferredWidth: 200
                                        Layout.minimumWidth: 0
                                        Layout.alignment: Qt.AlignTop
                                        readOnly: form.isPercentShown
                                        value: form.priceFields[line.index] || ""
                                        validator: form.required("Selling price is required")
                                        onChanged: (text) => form.call(form.onChangeRow, "selling_price", text, line.index)
                                    }
                                    Item {
                                        objectName: "removeRow"
                                        Layout.row: form.tablet ? 0 : 1
                                        Layout.column: form.tablet ? 4 : 3
                                        Layout.rowSpan: 1
                                        Layout.preferredWidth: form.tablet ? 60 : 36
                                        Layout.preferredHeight: form.tablet ? 52 : 28
                                        Layout.alignment: Qt.AlignTop | Qt.AlignRight
                                        Icon {
                                            anchors.centerIn: parent
                                            name: "close"
                                            size: form.tablet ? 30 : 20
                                            color: Theme.error
                                        }
                                        MouseArea { anchors.fill: parent; onClicked: form.call(form.onRemoveRow, line.index) }
                                    }
                                }
                            }
                        }
                    }

                    ButtonCustom {
                        objectName: "addRowButton"
                        width: parent.width
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 12
                        bottomPadding: 0
                        minHeight: 50
                        text: Tr.t("add_multi_price")
                        backgroundColor: "#EBF5FB"
                        splashColor: "#EBF5FB"
                        textColor: Theme.primary
                        onClicked: form.call(form.onAddRow)
                    }
                }

                Buttons {
                    objectName: "scrolledButtons"
                    host: form
                    visible: form.keyboardShown
                    width: parent.width
                }
                // Room for the on-screen keyboard under the last field.
                Item { width: 1; height: form.keyboardHeight }
            }
        }

        Buttons {
            id: pinnedButtons
            objectName: "pinnedButtons"
            host: form
            visible: !form.keyboardShown
            Layout.fillWidth: true
        }
    }
}
