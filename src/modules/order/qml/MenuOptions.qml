import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The product menu's note and its "More Option" section: price (behind the two price rights),
// unit, discount with its symbol, and tax. Every typed field goes through the menu's one wait.
ColumnLayout {
    id: options
    required property var orders
    required property var actions
    // The side sheet groups the price's thousands while typing and spaces its columns wider.
    property bool landscape: false
    // A locked reward line keeps only the note.
    property bool locked: false
    property real noteTopSpace: 0
    property bool expanded: false
    spacing: 8

    // The fields show the cart's texts (what was typed, or what a commit made of it).
    function refresh() {
        if (!options.orders)
            return
        note.showText(options.orders.menuNoteController)
        if (discount.text !== options.orders.menuDiscountController)
            discount.text = options.orders.menuDiscountController
        if (priceGate.item && priceGate.item.item && priceGate.item.item.showText)
            priceGate.item.item.showText(options.orders.menuPriceController)
    }
    Connections {
        target: options.orders
        function onOrderModalSectionChanged() { options.refresh() }
    }
    Component.onCompleted: refresh()

    Item { Layout.preferredHeight: options.noteTopSpace; visible: options.noteTopSpace > 0 }
    CustomText { text: Tr.t("note"); weight: Font.Bold; color: Theme.darkText }
    InputFieldCustom {
        leftPadding: 0
        rightPadding: 0
        id: note
        objectName: "menuNote"
        Layout.fillWidth: true
        hintText: Tr.t("hint_note")
        inputMethodHints: Qt.ImhNone
        function showText(value) { if (text !== value) text = value }
        onChanged: (t) => options.actions.input("note", t)
    }

    // "More Option": closed when the menu opens.
    Rectangle {
        objectName: "moreOption"
        visible: !options.locked
        Layout.fillWidth: true
        Layout.topMargin: 8
        implicitHeight: 44
        color: "white"
        CustomText {
            anchors.verticalCenter: parent.verticalCenter
            text: "More Option"
            weight: Font.Bold
            color: Theme.primary
        }
        Icon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: options.expanded ? "arrow_down" : "arrow_right"
            color: Theme.primary
        }
        MouseArea { anchors.fill: parent; onClicked: options.expanded = !options.expanded }
    }
    GridLayout {
        objectName: "moreOptionFields"
        visible: !options.locked && options.expanded
        Layout.fillWidth: true
        columns: 2
        columnSpacing: options.landscape ? 19 : 12
        rowSpacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            CustomText { text: Tr.t("price"); color: Theme.darkText }
            // Without the list right the price is hidden; with it alone it is read-only.
            UserManagementAuthorization {
                id: priceGate
                objectName: "priceGate"
                Layout.fillWidth: true
                implicitHeight: 50
                aclKey: "sales.invoices.price.list"
                builder: Component {
                    UserManagementAuthorization {
                        id: editGate
                        aclKey: "sales.invoices.price.edit"
                        builder: Component {
                            InputFieldCustom {
                                leftPadding: 0
                                rightPadding: 0
                                id: price
                                objectName: "menuPrice"
                                readonly property bool canList: priceGate.granted
                                readonly property bool canEdit: priceGate.granted && editGate.granted
                                function showText(value) { if (canList && text !== value) text = value }
                                readOnly: !canEdit
                                text: canList && options.orders ? options.orders.menuPriceController : ""
                                hintText: !canList ? Tr.t("dont_have_permission")
                                          : (canEdit ? KitRules.symbol + " 0" : "")
                                hintFontSize: canList ? 14 : 10
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                inputFormatter: options.landscape ? ((o, n) => options.actions.formatPrice(o, n)) : null
                                onChanged: (t) => { if (canEdit) options.actions.input("price", t) }
                                onTapped: {
                                    if (canList && !canEdit)
                                        Snackbar.warning(Tr.t("dont_have_permission"))
                                }
                            }
                        }
                    }
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            CustomText { text: Tr.t("unit"); color: Theme.darkText }
            InputFieldCustom {
                leftPadding: 0
                rightPadding: 0
                objectName: "menuUnit"
                Layout.fillWidth: true
                readOnly: true
                text: options.orders ? options.orders.menuUnitController : ""
                suffixIcon: Component { Icon { name: "arrow_down"; size: 20 } }
                onTapped: options.orders.openUnitPanel()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            CustomText { text: Tr.t("discount"); color: Theme.darkText }
            InputFieldCustom {
                leftPadding: 0
                rightPadding: 0
                id: discount
                objectName: "menuDiscount"
                Layout.fillWidth: true
                hintText: Tr.t("discount")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                inputFormatter: (o, n) => options.orders.discountSymbol === "%" ? options.actions.formatDiscount(o, n) : n
                prefixIcon: Component {
                    Rectangle {
                        objectName: "discountSymbol"
                        implicitWidth: 36
                        implicitHeight: 28
                        radius: 4
                        color: Theme.pillBlue
                        CustomText {
                            anchors.centerIn: parent
                            text: options.orders ? options.orders.discountSymbol : "%"
                            color: Theme.primary
                            weight: Font.Bold
                        }
                        MouseArea { anchors.fill: parent; onClicked: options.orders.changeDiscountSymbol(options.orders.discountSymbol) }
                    }
                }
                onChanged: (t) => options.actions.input("discount", t)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            CustomText { text: Tr.t("tax"); color: Theme.darkText }
            InputFieldCustom {
                leftPadding: 0
                rightPadding: 0
                objectName: "menuTax"
                Layout.fillWidth: true
                readOnly: true
                hintText: Tr.t("select") + " " + Tr.t("tax")
                text: options.orders ? options.orders.menuTaxController : ""
                suffixIcon: Component { Icon { name: "arrow_down"; size: 20 } }
                onTapped: options.orders.openTaxPanel()
            }
        }
    }
}
