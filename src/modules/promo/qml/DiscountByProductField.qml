import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Promo

// The rewards of a "by_product" promotion: each row a product, its quantity and its special
// price or percentage, with the optional-reward box above them. Fields say "field_required" as
// soon as they are edited and left empty.
Column {
    id: root
    objectName: "discountByProductField"
    property var form: PromoScreens.formController()
    readonly property var rows: form.rewardProducts
    readonly property int rowCount: form.rewardNameControllers.length

    spacing: 8

    // The product sheet open for a row, if any.
    property var openPicker: null
    function handleOpenProductSheet(row) {
        const sheet = productSheet.createObject(root)
        sheet.picked.connect((item) => root.form.onSelectDiscountedProduct(row, item))
        openPicker = sheet
        sheet.closed.connect(() => { if (openPicker === sheet) openPicker = null; sheet.destroy() })
        sheet.open()
    }
    function isAmount(row) { return rows[row] !== undefined && rows[row].discountType === "amount" }
    function switchType(row, text) {
        form.onChangeDiscountedProduct(row, isAmount(row) ? "rate" : "amount", text === "" ? "0" : text)
    }

    Component { id: productSheet; ProductSheet {} }

    CustomText { text: Tr.t("get_rewards"); weight: Font.Bold; size: 16; color: Theme.darkText }
    DiscountMaxQtyField { width: parent.width; form: root.form }
    RowLayout {
        width: parent.width
        spacing: 8
        CustomText { Layout.fillWidth: true; Layout.preferredWidth: 5; text: Tr.t("product"); size: 14; color: Theme.secondaryText }
        CustomText { Layout.fillWidth: true; Layout.preferredWidth: 2; text: Tr.t("quantity"); size: 14; color: Theme.secondaryText }
        CustomText {
            objectName: "rewardDiscountTitle"
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            text: "Harga Special(" + KitRules.symbol + ") / Potongan (%)"
            size: 14
            color: Theme.secondaryText
        }
        Item { Layout.preferredWidth: 28 }
    }
    Repeater {
        model: root.rowCount
        RowLayout {
            id: line
            required property int index
            objectName: "rewardRow " + index
            readonly property bool amount: root.isAmount(index)
            width: root.width
            spacing: 8
            PromoInput {
                objectName: "rewardName " + line.index
                Layout.fillWidth: true
                Layout.preferredWidth: 5
                Layout.alignment: Qt.AlignTop
                form: root.form
                errorKey: "rewardName." + line.index
                value: root.form.rewardNameControllers[line.index] || ""
                readOnly: true
                contentPadding: 10
                suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                onTapped: root.handleOpenProductSheet(line.index)
            }
            PromoInput {
                id: qty
                objectName: "rewardQty " + line.index
                readonly property bool wantsFocus: root.form.rewardQtyFocusNodes[line.index] === true
                onWantsFocusChanged: if (wantsFocus) forceActiveFocus()
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.alignment: Qt.AlignTop
                form: root.form
                errorKey: "rewardQty." + line.index
                validateOnEdit: true
                value: root.form.rewardQtyControllers[line.index] || ""
                hintText: "0"
                textAlign: TextInput.AlignRight
                contentPadding: 10
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                inputFormatter: (oldText, newText) => PromoFormScreens.formatAmount(oldText, newText)
                onChanged: (t) => { root.form.setRowText("rewardQty", line.index, t); root.form.onChangeDiscountedProduct(line.index, "qty", t) }
            }
            PromoInput {
                id: discount
                objectName: "rewardDiscount " + line.index
                readonly property bool wantsFocus: root.form.rewardDiscountFocusNodes[line.index] === true
                onWantsFocusChanged: if (wantsFocus) forceActiveFocus()
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                Layout.alignment: Qt.AlignTop
                form: root.form
                errorKey: "rewardDiscount." + line.index
                validateOnEdit: true
                value: root.form.rewardDiscountControllers[line.index] || ""
                hintText: "0"
                textAlign: TextInput.AlignRight
                contentPadding: 10
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                inputFormatter: (oldText, newText) => line.amount ? PromoFormScreens.formatAmount(oldText, newText)
                                                                  : PromoFormScreens.formatRate(oldText, newText)
                onChanged: (t) => { root.form.setRowText("rewardDiscount", line.index, t); root.form.onChangeDiscountedProduct(line.index, "discount", t) }
                prefixIcon: Component {
                    Item {
                        objectName: "rewardUnit " + line.index
                        width: unitRow.implicitWidth
                        height: Math.max(24, unitRow.implicitHeight)
                        Row {
                            id: unitRow
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2
                            CustomText {
                                objectName: "rewardUnitText"
                                anchors.verticalCenter: parent.verticalCenter
                                text: line.amount ? KitRules.symbol : "%"
                                size: 14
                                weight: Font.Bold
                                color: Theme.darkText
                            }
                            Icon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_down"; size: 16; color: Theme.darkText }
                        }
                        MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: root.switchType(line.index, discount.text) }
                    }
                }
            }
            Item {
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                Layout.topMargin: 12
                Layout.alignment: Qt.AlignTop
                Icon {
                    objectName: "rewardDelete " + line.index
                    anchors.centerIn: parent
                    visible: root.rowCount >= 2
                    name: "close"
                    color: Theme.error
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        enabled: parent.visible
                        onClicked: root.form.onDeleteDiscountedProduct(line.index)
                    }
                }
            }
        }
    }
    ButtonCustom {
        objectName: "rewardAdd"
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        outlined: true
        textColor: Theme.primary
        text: Tr.t("add") + " " + Tr.t("product")
        onClicked: root.form.onAddingDiscountedProduct()
    }
}
