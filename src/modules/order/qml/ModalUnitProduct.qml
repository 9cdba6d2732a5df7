import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The desktop grid's unit chooser for one line: one row per conversion of `list` (built with
// UnitChoices.of for the line's item). A tap hands the conversion to the opener, through
// chooseAction and chosen; the opener applies it and closes the dialog, which never closes
// itself on a choice.
KeyboardAwareDialog {
    id: dialog
    objectName: "modalUnitProduct"

    // The catalogue entry of the line (its JSON map).
    property var product: ({})
    // The conversions to offer, in order (JSON maps with `unit` and `target`).
    property var list: []
    // The opener's choice action, called with the tapped conversion.
    property var chooseAction: null
    signal chosen(var conversion)

    readonly property var orders: Controllers.get("OrdersController")
    // The variant chosen in the product menu names the dialog; without one, the product does.
    readonly property string variantName: orders && orders.selectedVariantProduct
                                          ? (orders.selectedVariantProduct.name || "") : ""
    readonly property string title: variantName.trim() !== "" ? variantName
                                                              : (product && product.name ? product.name : "")
    readonly property bool hasAddons: !!(product && product.add_ons && product.add_ons.length > 0)
    readonly property real panelHeight: Math.min(700, areaHeight - 40)

    function choose(conversion) {
        if (typeof chooseAction === "function")
            chooseAction(conversion)
        chosen(conversion)
    }
    // Back goes through the cart's guard of the product menu, then the dialog closes.
    function back() {
        if (!orders || orders.handleBackMenu())
            close()
    }

    // Only the close icon, back and the opener close it.
    closePolicy: Popup.NoAutoClose
    focus: true
    enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutCubic } }

    Shortcut {
        sequences: [StandardKey.Cancel, "Back"]
        enabled: dialog.opened
        onActivated: dialog.back()
    }

    Rectangle {
        id: panel
        objectName: "unitProductPanel"
        width: Math.min(720, dialog.width)
        height: dialog.panelHeight
        anchors.horizontalCenter: parent.horizontalCenter
        radius: 12
        color: "white"
        // Rounded at the top only.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: "white" }

        // A tap beside the fields takes the keyboard away.
        MouseArea { anchors.fill: parent; onClicked: panel.forceActiveFocus() }

        Item {
            id: closeButton
            objectName: "unitProductClose"
            width: 44
            height: 44
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            Icon { anchors.centerIn: parent; name: "close"; color: Theme.darkText }
            MouseArea { anchors.fill: parent; onClicked: dialog.close() }
        }

        CustomText {
            id: heading
            objectName: "unitProductTitle"
            anchors.top: closeButton.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            text: dialog.title
            weight: Font.Bold
            size: 20
            maxLines: 2
            elide: Text.ElideRight
            color: Theme.darkText
        }

        CustomText {
            id: label
            objectName: "unitProductLabel"
            anchors.top: heading.bottom
            anchors.topMargin: dialog.hasAddons ? 16 : 32
            anchors.left: heading.left
            anchors.right: heading.right
            text: Tr.t("select") + " " + Tr.t("unit")
            weight: Font.DemiBold
            color: Theme.darkText
        }

        ListView {
            id: rows
            objectName: "unitProductRows"
            anchors.top: label.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            anchors.left: heading.left
            anchors.right: heading.right
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.list || []
            delegate: Item {
                id: row
                objectName: "unitRow_" + index
                required property var modelData
                required property int index
                width: ListView.view.width
                height: 56
                CustomText {
                    objectName: "unitRowName"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.right: parent.right
                    text: row.modelData && row.modelData.unit ? (row.modelData.unit.name || "") : ""
                    maxLines: 1
                    elide: Text.ElideRight
                    color: Theme.darkText
                }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                MouseArea { anchors.fill: parent; onClicked: dialog.choose(row.modelData) }
            }
        }
    }
}
