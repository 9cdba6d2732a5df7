import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// The product form's second tab: the product code with its camera scan, the selling tax and
// the salable, active and favourite switches.
Column {
    id: tab
    objectName: "productFormOtherTab"
    property var form: null
    readonly property var ctl: form ? form.ctl : null
    readonly property alias codeInput: codeField

    topPadding: 16
    bottomPadding: 24
    spacing: 10

    // A given code replaces the field unless it is empty; without one the camera scans it (a
    // cancelled or failed scan keeps the code).
    function scanBarcode(code) {
        if (code !== undefined) {
            if (code !== "")
                tab.ctl.code = code
            return
        }
        ProductFormScreen.scanCode((scanned) => { tab.ctl.code = scanned })
    }
    function openTaxPicker() {
        Navigator.goDialog(Qt.resolvedUrl("FormTaxSheet.qml"), {
            currentName: tab.ctl.tax,
            selectHandler: (tax) => { tab.ctl.selectProductTax(tax); Navigator.close() }
        })
    }

    // A switch that shows the controller's value: a tap asks for the change, the value follows.
    component Toggle: RowLayout {
        id: toggle
        property alias text: label.text
        property bool checked: false
        property alias switchName: box.objectName
        signal toggled(bool on)
        spacing: 12
        CustomText {
            id: label
            Layout.fillWidth: true
            color: Theme.darkText
            size: 16
        }
        Switch {
            id: box
            focusPolicy: Qt.NoFocus
            checked: toggle.checked
            onToggled: {
                const on = checked
                checked = Qt.binding(() => toggle.checked)
                toggle.toggled(on)
            }
        }
    }

    CustomText {
        text: Tr.t("product_code")
        color: Theme.darkText
        size: 16
        weight: Font.DemiBold
    }
    RowLayout {
        width: parent.width
        spacing: 12
        InputFieldCustom {
            id: codeField
            objectName: "codeField"
            Layout.fillWidth: true
            leftPadding: 0
            rightPadding: 0
            capitalizeWords: true
            readOnly: tab.ctl ? tab.ctl.isLoading : false
            readonly property string value: tab.ctl ? tab.ctl.code : ""
            onValueChanged: if (text !== value) text = value
            Component.onCompleted: text = value
            onChanged: (t) => { tab.ctl.code = t }
        }
        Item {
            objectName: "barcodeButton"
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Image {
                anchors.centerIn: parent
                width: 32
                height: 32
                source: "assets/images/ic_barcode.png"
            }
            MouseArea { anchors.fill: parent; onClicked: tab.scanBarcode() }
        }
    }
    InputFieldCustom {
        objectName: "taxField"
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        readOnly: true
        hintText: Tr.t("select") + " " + Tr.t("tax")
        text: tab.ctl ? tab.ctl.tax : ""
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
        onTapped: tab.openTaxPicker()
    }
    Toggle {
        width: parent.width
        switchName: "salableSwitch"
        text: Tr.t("is_sell_product")
        checked: tab.ctl ? tab.ctl.isSalable : true
        onToggled: (on) => tab.ctl.setisSalable(on)
    }
    Toggle {
        width: parent.width
        switchName: "activeSwitch"
        text: Tr.t("is_active")
        checked: tab.ctl ? tab.ctl.isActive : true
        onToggled: (on) => tab.ctl.setIsActive(on)
    }
    Toggle {
        width: parent.width
        switchName: "favoriteSwitch"
        text: Tr.t("set_as_favorite")
        checked: tab.ctl ? tab.ctl.isFavorite : false
        onToggled: (on) => tab.ctl.setIsFavorite(on)
    }
}
