import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// "/product/products_variations_list": the variations made of the chosen options, each with its
// price, its multi-price rows and its switch, one price or one set of rows for all of them, and
// Apply, which hands the active ones to the opener. Everything lives in the shared VariantController,
// so leaving by cancel or back keeps it for the next visit.
Item {
    id: page
    objectName: "variationListPage"
    readonly property var ctl: Controllers.get("VariantController")
    readonly property string sheetPage: "qrc:/qt/qml/NeltoPos/Product/VariationMultiPriceSheet.qml"
    readonly property string addPicture: "qrc:/qt/qml/NeltoPos/Product/assets/images/add_multiprice.png"
    readonly property string rowsPicture: "qrc:/qt/qml/NeltoPos/Product/assets/images/multi_price.png"
    readonly property string tooltipText: "Isi harga berbeda untuk order online, tekan tombol disamping"
    // Moves on every "variant_list", so rows read their variation again.
    property int revision: 0
    readonly property int count: revision >= 0 && ctl ? ctl.variationCount : 0
    readonly property bool tooltipShown: tooltipWait.pending
    readonly property alias allPriceField: allPriceField

    implicitWidth: 1280
    implicitHeight: 800

    Connections {
        target: page.ctl
        function onVariantListChanged() { page.revision++ }
    }

    Component.onCompleted: {
        const argument = Navigator.currentArgument
        if (ctl && typeof argument === "string")
            ctl.productNameText = argument
    }

    function variationAt(index) { return revision >= 0 && ctl ? ctl.variationAt(index) : ({}) }
    function rowPicture(hasRows) { return hasRows ? rowsPicture : addPicture }

    // The multi-price sheet of one variation (indexVariation) or of all of them (none); the sheet
    // runs the after-close step of the variation itself.
    function openMultiPriceFormPanel(name, indexVariation, isEdit, isFromForm) {
        Navigator.goDialog(sheetPage, {
            name: name,
            indexVariation: indexVariation === undefined || indexVariation === null ? -1 : indexVariation,
            isEdit: isEdit === true,
            isFromForm: isFromForm === true
        })
    }
    function openVariationPrices(index) {
        ctl.beginMultiPrice(index)
        openMultiPriceFormPanel(variationAt(index).name, index, true, false)
    }
    function openAllPrices() {
        hideToolTip()
        const title = ctl.activeVariationNames()
        ctl.beginMultiPrice(-1)
        openMultiPriceFormPanel(title, undefined, true, false)
    }
    function addVariation() {
        if (ctl.isProductUsed) {
            Snackbar.warning("Produk ini sudah di pakai untuk transaksi")
            return
        }
        if (Navigator.previousName === "/product/products_variants_selection")
            Navigator.close()
        else
            Navigator.go("/product/products_variants_selection")
    }
    function showToolTip() { tooltipWait.run() }
    function hideToolTip() { tooltipWait.cancel() }
    // The caret goes to the end once the tap has placed it.
    function caretToEnd(field) { Qt.callLater(() => { if (field.field) field.field.cursorPosition = field.text.length }) }

    Debounce { id: tooltipWait; interval: 3000 }
    Component.onDestruction: tooltipWait.cancel()

    Rectangle { anchors.fill: parent; color: "white" }

    UnfocusWidget {
        anchors.fill: parent
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            AppBarModule {
                Layout.fillWidth: true
                z: 1
                title: Tr.t("variant")
                onBackPressed: Navigator.close()
            }
            Flickable {
                id: flick
                objectName: "variationScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: body.implicitHeight + 40
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: body
                    width: Math.min(1000, flick.width - 40)
                    x: (flick.width - width) / 2
                    y: 20
                    spacing: 0

                    // The header: the title with the count and, from two variations on, the price for all.
                    Text {
                        objectName: "variationTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.StyledText
                        font.pixelSize: 20
                        font.weight: Font.ExtraBold
                        color: Theme.darkText
                        text: Tr.t("variant") + " List<font color=\"#A5AEBD\"> (" + page.count + ")</font>"
                    }
                    Item { width: 1; height: 20 }
                    Column {
                        id: allRow
                        objectName: "allVariationsRow"
                        visible: page.count >= 2
                        width: parent.width
                        spacing: 12
                        CustomText {
                            text: Tr.t("price_all_variant")
                            color: Theme.darkText
                            size: 14
                            weight: Font.DemiBold
                        }
                        RowLayout {
                            width: parent.width
                            spacing: 12
                            InputFieldCustom {
                                id: allPriceField
                                objectName: "allPriceField"
                                Layout.fillWidth: true
                                leftPadding: 0
                                rightPadding: 0
                                textAlign: TextInput.AlignRight
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                hintText: KitRules.symbol + " 0"
                                maxLength: 500
                                readOnly: !!page.ctl && page.ctl.hasAllRows
                                inputFormatter: (oldText, newText) => page.ctl.editPrice(oldText, newText)
                                // The controller's text; the field's own text stops following a binding once typed in.
                                readonly property string held: page.revision >= 0 && page.ctl
                                      ? (page.ctl.hasAllRows ? page.ctl.allPriceRange : page.ctl.allPriceText) : ""
                                onHeldChanged: if (text !== held) text = held
                                Component.onCompleted: text = held
                                onChanged: (t) => {
                                    page.hideToolTip()
                                    if (!page.ctl.hasAllRows)
                                        page.ctl.allPriceText = t
                                }
                                onTapped: {
                                    page.showToolTip()
                                    page.caretToEnd(allPriceField)
                                }
                            }
                            Item {
                                id: allBox
                                objectName: "allMultiPriceBox"
                                Layout.preferredWidth: 96
                                Layout.preferredHeight: 55
                                Row {
                                    anchors.centerIn: parent
                                    spacing: 8
                                    Image {
                                        objectName: "allMultiPriceIcon"
                                        width: 32; height: 32
                                        source: page.rowPicture(page.revision >= 0 && !!page.ctl && page.ctl.hasAllRows)
                                        MouseArea { anchors.fill: parent; onClicked: page.openAllPrices() }
                                    }
                                    Item {
                                        width: 32; height: 32
                                        Icon { anchors.centerIn: parent; name: "info"; color: Theme.subtle; size: 22 }
                                        MouseArea { objectName: "allInfoIcon"; anchors.fill: parent; onClicked: page.showToolTip() }
                                    }
                                }
                                Rectangle {
                                    objectName: "priceTooltip"
                                    visible: page.tooltipShown
                                    z: 5
                                    color: "#394D6F"
                                    radius: 6
                                    width: Math.min(320, tip.implicitWidth + 24)
                                    height: tip.implicitHeight + 16
                                    anchors.right: parent.right
                                    y: -40 - height / 2
                                    Text {
                                        id: tip
                                        anchors.centerIn: parent
                                        width: Math.min(296, implicitWidth)
                                        wrapMode: Text.WordWrap
                                        color: "white"
                                        font.pixelSize: 13
                                        text: page.tooltipText
                                    }
                                }
                            }
                        }
                        ButtonCustom {
                            objectName: "setAllPriceButton"
                            width: parent.width
                            minHeight: 60
                            outlined: true
                            hasBackgroundColor: false
                            backgroundColor: "white"
                            borderColor: "#20BF6B"
                            textColor: "#20BF6B"
                            text: "Set " + Tr.t("price")
                            onClicked: page.ctl.setAllPrice()
                        }
                        Item { width: 1; height: 12 }
                    }

                    CustomText { text: "Variation"; size: 12; color: Theme.subtle }
                    Item { width: 1; height: 6 }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    Item { width: 1; height: 10 }
                    RowLayout {
                        width: parent.width
                        spacing: 0
                        CustomText {
                            Layout.preferredWidth: rows.nameShare * body.width
                            text: "VARIATION NAME"
                            size: 12
                            weight: Font.Bold
                            color: Theme.subtle
                        }
                        CustomText {
                            Layout.fillWidth: true
                            text: Tr.t("price").toUpperCase()
                            size: 12
                            weight: Font.Bold
                            color: Theme.subtle
                        }
                    }
                    Item { width: 1; height: 10 }
                    Repeater {
                        id: rows
                        // One share of the width for the name against three for the rest; three on tablets.
                        readonly property real nameShare: Device.isTablet ? 0.5 : 0.25
                        model: page.count
                        delegate: Rectangle {
                            id: row
                            required property int index
                            readonly property var variation: page.variationAt(index)
                            readonly property bool hasRows: variation.hasRows === true
                            objectName: "variationRow" + index
                            width: body.width
                            height: 75
                            color: index % 2 === 0 ? "#F5F7F8" : "white"
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 8
                                spacing: 8
                                Text {
                                    objectName: "variationName"
                                    Layout.preferredWidth: rows.nameShare * body.width - 12
                                    text: row.variation.name || ""
                                    font.pixelSize: 15
                                    font.weight: Font.ExtraBold
                                    color: Theme.darkText
                                    elide: Text.ElideRight
                                    maximumLineCount: 2
                                    wrapMode: Text.WordWrap
                                }
                                InputFieldCustom {
                                    id: priceField
                                    objectName: "variationPriceField"
                                    Layout.fillWidth: true
                                    leftPadding: 0
                                    rightPadding: 0
                                    textAlign: TextInput.AlignRight
                                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                                    hintText: KitRules.symbol + " 0"
                                    maxLength: 500
                                    readOnly: row.hasRows
                                    inputFormatter: (oldText, newText) => page.ctl.editPrice(oldText, newText)
                                    readonly property string held: row.hasRows ? (row.variation.rangeField || "")
                                                                               : (row.variation.priceField || "")
                                    onHeldChanged: if (text !== held) text = held
                                    Component.onCompleted: text = held
                                    onChanged: (t) => { if (!row.hasRows) page.ctl.setVariationPrice(t, row.index) }
                                    onTapped: page.caretToEnd(priceField)
                                }
                                Item {
                                    objectName: "variationMultiPriceBox"
                                    Layout.preferredWidth: 60
                                    Layout.preferredHeight: 55
                                    Image {
                                        objectName: "variationMultiPriceIcon"
                                        anchors.centerIn: parent
                                        width: 32; height: 32
                                        source: page.rowPicture(row.hasRows)
                                    }
                                    MouseArea { anchors.fill: parent; onClicked: page.openVariationPrices(row.index) }
                                }
                                Switch {
                                    id: activeSwitch
                                    objectName: "variationSwitch"
                                    focusPolicy: Qt.NoFocus
                                    checked: row.variation.is_active === true
                                    onToggled: page.ctl.switchVariant(checked, row.index)
                                }
                            }
                        }
                    }
                    Item { width: 1; height: 20 }
                    ButtonCustom {
                        objectName: "addVariantButton"
                        width: parent.width
                        minHeight: 60
                        backgroundColor: "#EBF5FB"
                        textColor: "#2D98DA"
                        text: "Add Variant"
                        onClicked: page.addVariation()
                    }
                }
            }
            BottomButton {
                objectName: "variationButtons"
                Layout.fillWidth: true
                saveText: Tr.t("apply")
                cancelText: Tr.t("cancel")
                onSave: page.ctl.applyVariant()
                onBack: Navigator.close()
            }
        }
    }
}
