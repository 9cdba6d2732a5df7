import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Product

// "/product/products_variants_selected": the sellable items of the product in the product form,
// each with its price, an edit of its price and a delete, and the way to add variants. A product
// cannot be left with exactly one item.
Item {
    id: page
    objectName: "variantsSelectedPage"
    readonly property var ctl: Controllers.get("ProductsFormController")
    readonly property string questionPage: "qrc:/qt/qml/NeltoPos/Product/SelectedItemDeleteDialog.qml"
    // Moves on every update of the product form, so the list reads the items again.
    property int revision: 0
    readonly property int count: revision >= 0 && ctl ? ctl.itemCount : 0

    implicitWidth: 1280
    implicitHeight: 800

    Connections {
        target: page.ctl
        function onProductFormSectionChanged() { page.revision++ }
        function onProductListChanged() { page.revision++ }
    }

    function itemAt(index) { return revision >= 0 && ctl ? ctl.itemAt(index) : ({}) }

    // The leave guard: whether the screen may close (it closes when it may).
    function handleBack() {
        if (count === 1) {
            Snackbar.warning("Varian harus lebih dari satu")
            return false
        }
        Navigator.close()
        return true
    }
    // The variant choice's result (the variations list's, passed on) becomes the product's items.
    function addVariant() {
        ProductFormScreen.pushThen("/product/products_variants_selection", ctl.nameProduct,
                                   (result) => { if (page.ctl) page.ctl.applyVariantResult(result) })
    }
    function edit(index) {
        Navigator.go("/variant/products_variants_form_view", { index: index, data: itemAt(index) })
    }
    function _handleDelete(index, item) {
        if (ctl.isEdit && count === 1) {
            Snackbar.warning("\"" + (item.name || "") + "\" " + Tr.t("cannot_deleted") + "\n" + Tr.t("limit_variant"))
            return
        }
        Navigator.goDialog(questionPage, { controller: ctl, index: index, item: item })
    }

    Keys.onBackPressed: (event) => { event.accepted = true; page.handleBack() }

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            z: 1
            title: Tr.t("variant")
            hideBackNav: page.count === 1 ? true : undefined
            onBackPressed: page.handleBack()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                id: list
                objectName: "selectedItems"
                visible: page.count > 0
                width: Math.min(768, parent.width)
                height: parent.height
                x: (parent.width - width) / 2
                clip: true
                model: page.count
                footer: Item {
                    width: list.width
                    height: 88
                    ButtonCustom {
                        objectName: "addVariantButton"
                        x: 16; y: 16
                        width: parent.width - 32
                        minHeight: 56
                        backgroundColor: "#C5E2F4"
                        textColor: "#2D98DA"
                        text: Tr.t("add_variant")
                        onClicked: page.addVariant()
                    }
                }
                delegate: SwipeDelegate {
                    id: entry
                    required property int index
                    readonly property var item: page.itemAt(index)
                    readonly property string picture: item.attachments && item.attachments.length > 0
                                                      ? (item.attachments[0].url || "") : ""
                    objectName: "selectedItem " + (item.name || "")
                    width: list.width
                    height: 72
                    padding: 0
                    // A tap on the entry does nothing; the pane slides open.
                    onClicked: {}
                    swipe.right: Row {
                        anchors.right: parent.right
                        height: parent.height
                        readonly property real pane: list.width * (Device.isTablet ? 0.25 : 0.5)
                        Rectangle {
                            objectName: "editAction"
                            width: parent.pane / 2; height: parent.height
                            color: "#F7B731"
                            CustomText { anchors.centerIn: parent; text: Tr.t("edit"); color: "white" }
                            MouseArea { anchors.fill: parent; onClicked: { entry.swipe.close(); page.edit(entry.index) } }
                        }
                        Rectangle {
                            objectName: "deleteAction"
                            width: parent.pane / 2; height: parent.height
                            color: Theme.danger
                            CustomText { anchors.centerIn: parent; text: Tr.t("delete"); color: "white" }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: { entry.swipe.close(); page._handleDelete(entry.index, entry.item) }
                            }
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        Item {
                            Layout.leftMargin: 16
                            Layout.preferredWidth: 36
                            Layout.preferredHeight: 36
                            Image {
                                anchors.fill: parent
                                visible: entry.picture !== ""
                                source: entry.picture
                                fillMode: Image.PreserveAspectCrop
                            }
                            Rectangle {
                                anchors.fill: parent
                                visible: entry.picture === ""
                                radius: 8
                                color: KitRules.avatarColor(entry.item.name || "")
                                CustomText {
                                    anchors.centerIn: parent
                                    text: KitRules.avatarText(entry.item.name || "")
                                    color: "white"
                                    weight: Font.Bold
                                }
                            }
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: 4
                            CustomText {
                                objectName: "itemName"
                                text: entry.item.name || ""
                                color: "#2479AE"
                                size: 14
                                weight: Font.DemiBold
                            }
                            CustomText {
                                objectName: "itemPrice"
                                text: Tr.t("price") + " : " + KitRules.money(entry.item.unit_price || 0,
                                                                            KitRules.symbol, KitRules.digits)
                                color: Theme.secondaryText
                                size: 14
                            }
                        }
                    }
                    background: Rectangle { color: "white"; Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider } }
                }
            }
            Column {
                objectName: "emptyItems"
                visible: page.count === 0
                anchors.centerIn: parent
                width: Math.min(350, parent.width - 40)
                spacing: 12
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 162
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/empty_data.png"
                }
                CustomText {
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: Tr.t("empty_variant")
                    color: "#2D98DA"
                    size: 20
                }
                CustomText {
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: Tr.t("please_click_add_variant")
                    color: "#818DA3"
                    size: 14
                }
                ButtonCustom {
                    objectName: "emptyAddVariant"
                    width: parent.width
                    minHeight: 56
                    text: Tr.t("add") + " " + Tr.t("variant")
                    onClicked: page.addVariant()
                }
            }
        }
        SingleBottomButton {
            objectName: "selectedDone"
            visible: page.count > 0
            Layout.fillWidth: true
            text: Tr.t("done")
            onPressed: page.handleBack()
        }
    }
}
