import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The add-on options of the menu's entry in a grid of two columns; a chosen option is highlighted
// and carries its own stepper. A tap on a tile adds one more of the option.
ColumnLayout {
    id: addons
    required property var orders
    required property var options
    // The side sheet puts the stepper at the tile's top right, a quarter of the screen wide.
    property bool landscape: false
    spacing: 12
    visible: options.length > 0

    function quantityOf(id) {
        const lines = addons.orders ? addons.orders.menuAddons : []
        for (let i = 0; i < lines.length; ++i)
            if (lines[i].product && lines[i].product.id === id)
                return lines[i].quantity
        return 0
    }

    CustomText {
        Layout.fillWidth: true
        text: "Add on - " + Tr.t("choose_many")
        weight: Font.Bold
        color: Theme.darkText
    }
    Grid {
        id: grid
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 12
        // A positioner: the tiles' widths come from above, their heights from their content.
        readonly property real tileWidth: (addons.width - columnSpacing) / 2
        Repeater {
            // A count: the cart's redraws update the tiles in place.
            model: addons.options.length
            delegate: Rectangle {
                id: tile
                required property int index
                readonly property var modelData: addons.options[index] || ({})
                readonly property real quantity: addons.quantityOf(modelData.id)
                readonly property bool chosen: quantity > 0
                objectName: "addon " + (modelData.name || "")
                width: grid.tileWidth
                height: body.implicitHeight + 24
                radius: 8
                color: chosen ? Theme.pillBlue : "white"
                border.color: chosen ? Theme.primary : Theme.lightGrey
                border.width: 1
                MouseArea { anchors.fill: parent; onClicked: addons.orders.addListItem(tile.modelData) }
                GridLayout {
                    id: body
                    x: 12; y: 12
                    width: parent.width - 24
                    columns: addons.landscape ? 2 : 1
                    columnSpacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        CustomText {
                            Layout.fillWidth: true
                            text: tile.modelData.name || ""
                            maxLines: addons.landscape ? 1 : 2
                            elide: Text.ElideRight
                            wrapMode: Text.WordWrap
                            color: Theme.darkText
                            weight: Font.DemiBold
                        }
                        CustomText {
                            text: KitRules.money(Number(tile.modelData.unit_price || 0), KitRules.symbol, KitRules.digits)
                            color: Theme.secondaryText
                        }
                    }
                    Row {
                        objectName: "addonStepper"
                        visible: tile.chosen
                        Layout.alignment: addons.landscape ? (Qt.AlignRight | Qt.AlignTop) : Qt.AlignLeft
                        spacing: 4
                        MenuStepButton {
                            objectName: "addonMinus"
                            size: addons.landscape ? 50 : 32
                            minusSign: true
                            onClicked: addons.orders.removeListItem(tile.modelData)
                        }
                        CustomText {
                            objectName: "addonQuantity"
                            width: addons.landscape ? 60 : 40
                            height: addons.landscape ? 50 : 32
                            textAlign: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: String(tile.quantity)
                            color: Theme.darkText
                        }
                        MenuStepButton {
                            objectName: "addonPlus"
                            size: addons.landscape ? 50 : 32
                            onClicked: addons.orders.addListItem(tile.modelData)
                        }
                    }
                }
            }
        }
    }
}
