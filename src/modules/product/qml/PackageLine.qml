import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// One package line of the package form: product, unit and quantity with the add-on chips. Tablets
// get one row of three fields; phones and desktops the stacked form with captions. Everything
// shown is the controller's line at `index`.
Rectangle {
    id: line
    required property int index
    property var controller: null
    readonly property bool tablet: Device.isTablet
    readonly property var entry: controller && index < controller.listPackages.length ? controller.listPackages[index] : ({})
    readonly property var addOns: entry.add_ons || []
    readonly property bool hasProduct: !!entry.product && entry.product.product !== undefined
    readonly property bool busy: !!controller && controller.isLoading

    objectName: "packageLine" + index
    width: parent ? parent.width : 0
    height: layout.implicitHeight + 24
    color: Theme.canvas
    radius: 4

    function openAddOns() {
        if (!line.hasProduct) {
            Snackbar.warning("Anda harus memilih produk terlebih dahulu")
            return
        }
        controller.openAddOnPanel(index)
    }

    component LineField: InputFieldCustom {
        leftPadding: 0
        rightPadding: 0
        isDense: true
        fontSize: 14
        maxLength: 500
    }
    component PickerField: LineField {
        readOnly: true
        suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText; size: 20 } }
    }
    component ProductField: PickerField {
        objectName: "lineProductField"
        hintText: Tr.t("select") + " " + Tr.t("product")
        text: line.controller ? line.controller.productNames[line.index] || "" : ""
        onTapped: if (!line.busy) line.controller.openProductPanel(line.index)
    }
    component UnitField: PickerField {
        objectName: "lineUnitField"
        hintText: Tr.t("select") + " " + Tr.t("base_unit")
        text: line.controller ? line.controller.baseUnitNames[line.index] || "" : ""
        onTapped: if (!line.busy) line.controller.openBaseUnitPanel(line.index)
    }
    component QtyField: LineField {
        id: qty
        objectName: "lineQtyField"
        hintText: "999.999.999"
        textAlign: TextInput.AlignRight
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        readOnly: line.busy
        inputFormatter: (oldText, newText) => line.controller.editAmount(oldText, newText)
        onChanged: (t) => line.controller.changeQtyListPackages(line.index, t)
        Binding {
            target: qty
            property: "text"
            value: line.controller ? line.controller.quantities[line.index] || "" : ""
        }
    }
    component RemoveMark: Item {
        property real size: 28
        objectName: "lineRemove"
        implicitWidth: size + 12
        implicitHeight: size + 12
        Icon { anchors.centerIn: parent; name: "close"; size: parent.size; color: Theme.error }
        MouseArea { anchors.fill: parent; onClicked: line.controller.removeProductInPackage(line.index) }
    }
    component Caption: CustomText {
        color: Theme.darkText
        size: 13
        weight: Font.DemiBold
    }
    // The add-on box: a hint, or one chip per chosen add-on with a close mark.
    component AddOnBox: Rectangle {
        objectName: "lineAddOnBox"
        implicitHeight: 30
        color: "white"
        radius: 4
        border.color: Theme.lightGrey
        MouseArea {
            objectName: "addOnBoxTap"
            anchors.fill: parent
            onClicked: line.openAddOns()
        }
        CustomText {
            objectName: "addOnHint"
            visible: line.addOns.length === 0
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "Select Add On"
            color: Theme.hint
            size: 13
        }
        Row {
            objectName: "addOnChips"
            visible: line.addOns.length > 0
            x: 6
            width: parent.width - 40
            height: parent.height
            spacing: 6
            clip: true
            Repeater {
                model: line.addOns
                delegate: Rectangle {
                    required property var modelData
                    objectName: "addOnChip " + modelData.name
                    anchors.verticalCenter: parent.verticalCenter
                    height: 22
                    width: chipText.implicitWidth + 34
                    radius: 11
                    color: Theme.pillBlue
                    CustomText {
                        id: chipText
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.name
                        size: 12
                        color: Theme.darkText
                    }
                    Item {
                        objectName: "chipClose"
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        Icon { anchors.centerIn: parent; name: "close"; size: 14 }
                        MouseArea { anchors.fill: parent; onClicked: line.controller.removeAddOn(line.index, modelData.id) }
                    }
                }
            }
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            name: "arrow_down"
            size: 18
        }
    }

    Loader {
        id: layout
        x: 12
        y: 12
        width: parent.width - 24
        sourceComponent: line.tablet ? tabletLayout : stackedLayout
    }

    // Tablet: three fields in a row (3 : 2 : 1), the add-on box below, a large close mark at the end.
    Component {
        id: tabletLayout
        RowLayout {
            id: tabletRow
            spacing: 12
            ColumnLayout {
                id: fields
                Layout.fillWidth: true
                spacing: 8
                // The width left of the close mark, shared by the three fields and their two gaps.
                readonly property real share: (line.width - 24 - 12 - 40 - 24) / 6
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ProductField { Layout.preferredWidth: fields.share * 3 }
                    UnitField { Layout.preferredWidth: fields.share * 2 }
                    QtyField { Layout.preferredWidth: fields.share }
                }
                AddOnBox { Layout.fillWidth: true }
            }
            RemoveMark { size: 28 }
        }
    }

    // Stacked: captions over the fields, a small close mark beside the product.
    Component {
        id: stackedLayout
        ColumnLayout {
            spacing: 6
            Caption { text: "Product" }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ProductField { Layout.fillWidth: true }
                RemoveMark { size: 18 }
            }
            RowLayout {
                id: unitRow
                Layout.fillWidth: true
                spacing: 12
                readonly property real share: (line.width - 24 - 12) / 3
                ColumnLayout {
                    Layout.preferredWidth: unitRow.share * 2
                    spacing: 6
                    Caption { text: "Base Unit" }
                    UnitField { Layout.fillWidth: true }
                }
                ColumnLayout {
                    Layout.preferredWidth: unitRow.share
                    spacing: 6
                    Caption { text: "Qty" }
                    QtyField { Layout.fillWidth: true }
                }
            }
            Caption { text: "Add on" }
            AddOnBox { Layout.fillWidth: true }
        }
    }
}
