import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Promo

// The groups of products a "by_product" promotion needs: one chip per group reading each product
// with its minimum quantity, composed and edited in the bundle sheet.
Column {
    id: root
    objectName: "discountByBundleField"
    property var form: PromoScreens.formController()
    readonly property var groups: form.requiredProducts
    readonly property string errorText: form.fieldErrors ? (form.fieldErrors["requiredProducts"] || "") : ""
    readonly property string bundleSheetPage: "qrc:/qt/qml/NeltoPos/Promo/BundleSheet.qml"

    spacing: 8

    function groupText(group) {
        return (group.products || []).map(p => ((p.product && p.product.name) || "") + " (" + p.minimum_quantity + ")").join(", ")
    }
    function handleChooseProduct() { Navigator.goDialog(bundleSheetPage, {}) }
    function editGroup(i) {
        const group = groups[i]
        form.onSelectEditRestrictedProduct(i, group.id || "", group.products || [])
        handleChooseProduct()
    }

    CustomText { text: Tr.t("promo_tnc"); weight: Font.Bold; size: 16; color: Theme.darkText }
    Rectangle {
        objectName: "bundleBox"
        width: parent.width
        height: boxColumn.implicitHeight + 24
        radius: 8
        color: "white"
        border.width: 1
        border.color: root.errorText !== "" ? Theme.error : Theme.lightGrey
        Column {
            id: boxColumn
            x: 12; y: 12
            width: parent.width - 24
            spacing: 8
            RowLayout {
                width: parent.width
                CustomText { Layout.fillWidth: true; text: Tr.t("product"); weight: Font.Bold; size: 14; color: Theme.darkText }
                CustomText {
                    objectName: "bundleClearAll"
                    text: "Clear All"
                    color: Theme.error
                    size: 14
                    weight: Font.DemiBold
                    MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.form.resetRestrictedProducts() }
                }
            }
            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: root.groups
                    Rectangle {
                        id: chip
                        required property var modelData
                        required property int index
                        objectName: "bundleChip " + index
                        width: Math.min(boxColumn.width, chipRow.implicitWidth + 24)
                        height: 36
                        radius: 18
                        color: Theme.canvas
                        border.width: 1
                        border.color: Theme.pressBase
                        Row {
                            id: chipRow
                            x: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            CustomText {
                                objectName: "bundleChipText"
                                width: Math.min(implicitWidth, boxColumn.width - 24 - 48 - 16)
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.groupText(chip.modelData)
                                size: 14
                                color: Theme.darkText
                                elide: Text.ElideRight
                                wrapMode: Text.NoWrap
                            }
                            Icon {
                                objectName: "bundleEdit"
                                anchors.verticalCenter: parent.verticalCenter
                                name: "edit"; size: 20; color: Theme.accent
                                MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: root.editGroup(chip.index) }
                            }
                            Icon {
                                objectName: "bundleDelete"
                                anchors.verticalCenter: parent.verticalCenter
                                name: "close"; size: 20; color: Theme.error
                                MouseArea { anchors.fill: parent; anchors.margins: -4; onClicked: root.form.onDeleteRestrictedProduct(chip.index) }
                            }
                        }
                    }
                }
            }
            ButtonCustom {
                objectName: "bundleChoose"
                width: parent.width
                leftPadding: 0
                rightPadding: 0
                outlined: true
                textColor: Theme.primary
                text: root.groups.length === 0 ? Tr.t("choose_product") : Tr.t("add") + " " + Tr.t("product")
                onClicked: root.handleChooseProduct()
            }
        }
    }
    CustomText {
        objectName: "bundleError"
        visible: root.errorText !== ""
        width: parent.width
        text: root.errorText
        color: Theme.error
        size: 13
    }
}
