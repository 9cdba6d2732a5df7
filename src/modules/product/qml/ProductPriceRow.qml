import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// The price row of a product without variants: the price (the range of its multi-prices, read
// only, once it has some), the multi-price button that opens the sheet and the info button that
// shows the tooltip for 3 seconds and marks the box for 2.
Column {
    id: row
    objectName: "productPriceRow"
    property var form: null
    readonly property var ctl: form ? form.ctl : null
    readonly property bool hasMultiPrices: ctl ? ctl.hasSellingPrices : false
    readonly property bool highlighted: ctl ? ctl.isToolTipShown : false
    property bool tipShown: false
    readonly property string tipText: "Isi harga berbeda untuk order online, tekan tombol disamping"
    readonly property alias priceInput: priceField

    spacing: 10

    function showToolTip() {
        ctl.isToolTipShown = true
        row.tipShown = true
        tipTimer.run()
        highlightTimer.run()
    }
    // The product's multi-price sheet, filled from the saved rows first.
    function openMultiPriceFormPanel() {
        ctl.initialMultiPriceForm()
        Navigator.goDialog(Qt.resolvedUrl("ProductMultiPriceSheet.qml"), {})
    }

    Debounce { id: tipTimer; objectName: "tipTimer"; interval: 3000; onTriggered: row.tipShown = false }
    Debounce { id: highlightTimer; objectName: "highlightTimer"; interval: 2000; onTriggered: row.ctl.isToolTipShown = false }

    CustomText {
        text: Tr.t("price")
        color: Theme.darkText
        size: 16
        weight: Font.DemiBold
    }
    RowLayout {
        width: parent.width
        spacing: 12
        InputFieldCustom {
            id: priceField
            objectName: "priceField"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            leftPadding: 0
            rightPadding: 0
            hintText: KitRules.symbol + " 0"
            textAlign: TextInput.AlignRight
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            readOnly: row.hasMultiPrices
            fillColor: readOnly ? Theme.canvas : "white"
            inputFormatter: (oldText, newText) => ProductFormScreen.formatPrice(oldText, newText)
            // The binding follows the check flag and the price.
            errorText: row.ctl && row.ctl.autovalidate && row.ctl.price !== null ? row.ctl.fieldError("price") : ""
            readonly property string value: row.ctl ? (row.hasMultiPrices ? row.ctl.rangePriceText : row.ctl.price) : ""
            onValueChanged: if (text !== value) text = value
            Component.onCompleted: text = value
            onChanged: (t) => { if (!row.hasMultiPrices) row.ctl.price = t }
            // The caret goes to the end of the amount.
            onTapped: Qt.callLater(() => { priceField.field.cursorPosition = priceField.text.length })
        }
        Rectangle {
            id: box
            objectName: "multiPriceBox"
            Layout.preferredWidth: 120
            Layout.preferredHeight: 55
            Layout.alignment: Qt.AlignTop
            radius: 5
            border.width: 1
            border.color: row.highlighted ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.3) : Theme.lightGrey

            ToolTip {
                objectName: "priceToolTip"
                parent: box
                visible: row.tipShown
                text: row.tipText
                delay: 0
                timeout: -1
                y: -40 - height / 2
                x: (box.width - width) / 2
                contentItem: CustomText { text: row.tipText; color: "white"; size: 13; wrapMode: Text.WordWrap }
                background: Rectangle { color: "#394D6F"; radius: 5 }
            }

            RowLayout {
                anchors.fill: parent
                spacing: 0
                Item {
                    objectName: "multiPriceButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Image {
                        objectName: "multiPriceIcon"
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        source: row.hasMultiPrices ? "assets/images/multi_price.png" : "assets/images/add_multiprice.png"
                    }
                    MouseArea { anchors.fill: parent; onClicked: row.openMultiPriceFormPanel() }
                }
                Rectangle { Layout.preferredWidth: 1; Layout.fillHeight: true; Layout.margins: 10; color: Theme.lightGrey }
                Item {
                    objectName: "infoButton"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Icon { anchors.centerIn: parent; name: "info"; color: Theme.primary }
                    MouseArea { anchors.fill: parent; onClicked: row.showToolTip() }
                }
            }
        }
    }
}
