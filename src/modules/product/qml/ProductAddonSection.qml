import QtQuick
import NeltoPos.Ui
import NeltoPos.Product

// The add-on groups of the product form: each group's name with its options and their prices,
// and the button to the add-on choice.
Column {
    id: section
    objectName: "addonSection"
    property var form: null
    readonly property var ctl: form ? form.ctl : null
    readonly property var groups: ctl ? ctl.addOns : []

    spacing: 8

    CustomText {
        text: Tr.t("add_on")
        color: Theme.darkText
        size: 16
        weight: Font.DemiBold
    }
    Repeater {
        model: section.groups
        delegate: Column {
            required property var modelData
            objectName: "addonGroup " + modelData.name
            width: section.width
            spacing: 4
            CustomText {
                text: modelData.name
                color: Theme.darkText
                size: 15
                weight: Font.Bold
            }
            Repeater {
                model: modelData.options
                delegate: Item {
                    required property var modelData
                    width: section.width
                    height: 28
                    CustomText {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - price.implicitWidth - 16
                        text: modelData.name
                        color: Theme.secondaryText
                        size: 14
                        maxLines: 1
                        elide: Text.ElideRight
                    }
                    CustomText {
                        id: price
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.price
                        color: Theme.secondaryText
                        size: 14
                    }
                }
            }
        }
    }
    ButtonCustom {
        objectName: "addonButton"
        width: parent.width
        leftPadding: 0
        rightPadding: 0
        text: Tr.t(section.groups.length === 0 ? "add_addon" : "edit_addon")
        outlined: true
        hasBackgroundColor: false
        textColor: Theme.primary
        onClicked: ProductFormScreen.openAddonScreen()
    }
}
