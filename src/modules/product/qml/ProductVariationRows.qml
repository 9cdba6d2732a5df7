import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// The variant area of the product form: the variant switch with its explanation while variants
// are off (or on with fewer than 2 items); with 2 or more items the price range and one row per
// variation, whose pencil opens that variation's multi-price sheet.
Column {
    id: area
    objectName: "variantArea"
    property var form: null
    readonly property var ctl: form ? form.ctl : null
    readonly property bool listed: ctl ? ctl.isEnabledVariant && ctl.itemCount >= 2 : false

    spacing: 10

    RowLayout {
        objectName: "variantHeader"
        visible: !area.listed
        width: parent.width
        spacing: 12
        Column {
            Layout.fillWidth: true
            spacing: 4
            CustomText {
                text: Tr.t("variant")
                color: Theme.darkText
                size: 16
                weight: Font.DemiBold
            }
            CustomText {
                width: parent.width
                text: Tr.t("variant_desc")
                color: Theme.hint
                size: 14
                wrapMode: Text.WordWrap
            }
        }
        Switch {
            objectName: "variantSwitch"
            focusPolicy: Qt.NoFocus
            checked: area.ctl ? area.ctl.isEnabledVariant : false
            onToggled: {
                const on = checked
                checked = Qt.binding(() => area.ctl ? area.ctl.isEnabledVariant : false)
                area.ctl.startSetIsEnabledVariant(on)
            }
        }
    }

    Column {
        objectName: "variationList"
        visible: area.listed
        width: parent.width
        spacing: 10
        CustomText {
            text: Tr.t("price")
            color: Theme.darkText
            size: 16
            weight: Font.DemiBold
        }
        Rectangle {
            width: parent.width
            height: 52
            radius: 5
            color: Theme.canvas
            border.color: Theme.lightGrey
            CustomText {
                objectName: "rangePrice"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: area.ctl ? area.ctl.rangePrice : ""
                color: Theme.darkText
                size: 16
                weight: Font.DemiBold
            }
        }
        CustomText {
            text: Tr.t("variant")
            color: Theme.darkText
            size: 16
            weight: Font.DemiBold
        }
        Repeater {
            model: area.listed ? area.ctl.items : []
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "variationRow" + index
                width: area.width
                height: 56
                color: index % 2 === 0 ? Theme.canvas : "white"
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 4
                    spacing: 8
                    CustomText {
                        objectName: "variationName"
                        Layout.fillWidth: true
                        text: modelData.name
                        color: Theme.darkText
                        size: 15
                        weight: Font.Bold
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                    Image {
                        objectName: "variationMultiPriceIcon"
                        visible: modelData.has_selling_prices
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        source: "assets/images/multi_price.png"
                    }
                    CustomText {
                        objectName: "variationPrice"
                        text: modelData.price
                        color: Theme.darkText
                        size: 15
                        weight: Font.DemiBold
                    }
                    Item {
                        objectName: "editVariation"
                        Layout.preferredWidth: 44
                        Layout.fillHeight: true
                        Icon { anchors.centerIn: parent; name: "edit"; color: Theme.primary; size: 20 }
                        MouseArea { anchors.fill: parent; onClicked: ProductFormScreen.editVariationPrices(index) }
                    }
                }
            }
        }
    }
}
