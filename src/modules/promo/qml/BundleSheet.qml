import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Promo

// Composes one bundle of a "by_product" promotion, or edits one: rows of a product and its
// minimum quantity, kept by the promotion form's controller. Opened through the navigator; it
// is neither dragged away nor closed by a tap beside it. Save looks at the first row only.
Popup {
    id: sheet
    objectName: "bundleSheet"
    property var form: PromoScreens.formController()
    readonly property var rows: form.bundleProducts
    readonly property var nameControllers: form.bundleNameControllers
    readonly property var qtyControllers: form.bundleQtyControllers
    readonly property bool isEdit: form.isEditingBundle
    readonly property int rowCount: nameControllers.length
    // The first row's quantity as typed (typed texts reach the controller without an update).
    property string firstQtyText: qtyControllers.length > 0 ? qtyControllers[0] : ""
    readonly property bool isEnableSubmit: rows.length > 0 && !!rows[0].product && !!rows[0].product.id
                                           && firstQtyText !== ""
    // The navigator's name of this sheet, when it was opened as a route.
    property string routeName: ""
    readonly property real sheetHeight: parent ? parent.height : 600

    parent: Overlay.overlay
    modal: true
    x: 0
    y: 0
    width: parent ? parent.width : 400
    height: sheetHeight
    padding: 0
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    closePolicy: Popup.NoAutoClose

    Component.onCompleted: {
        if (Navigator.currentName.startsWith("dialog-"))
            routeName = Navigator.currentName
    }

    function closeSheet() {
        if (routeName !== "" && Navigator.currentName === routeName)
            Navigator.close()
        else if (opened)
            close()
    }
    // The product sheet open for a row, if any.
    property var openPicker: null
    function handleOpenProductSheet(row) {
        // Beside this sheet in the window's overlay, so it takes the taps above it.
        const picker = productSheet.createObject(sheet.parent)
        picker.picked.connect((item) => { sheet.form.onSelectProducts(row, item); sheet.form.validate("bundle") })
        openPicker = picker
        picker.closed.connect(() => { if (openPicker === picker) openPicker = null; picker.destroy() })
        picker.open()
    }
    function handleDeleteProduct(row) { form.onDeleteBundleProduct(row) }
    function handleAddProduct() { form.onAddingBundleProduct() }
    function changeQty(row, text) {
        if (row === 0)
            firstQtyText = text
        form.setRowText("bundleQty", row, text)
        form.onChangeQtyRestrictedProducts(row, PromoFormScreens.wholeNumber(text))
        form.validate("bundle")
    }
    function handleSubmit() {
        if (!isEnableSubmit)
            return
        if (isEdit)
            form.onEditRestrictedProduct()
        else
            form.onSubmitRestrictedProduct()
        closeSheet()
    }
    function handleCancel() {
        form.resetPickedBundleRestrictedProducts()
        closeSheet()
    }

    Component { id: productSheet; ProductSheet {} }
    SheetExtent {
        id: extent
        minSize: 0.1
        maxSize: 0.8
        initialSize: 0.8
    }
    onAboutToShow: { extent.layout(sheetHeight); extent.current = 0.8 }

    contentItem: Item {
        Rectangle {
            id: panel
            objectName: "bundlePanel"
            anchors.bottom: parent.bottom
            width: parent.width
            height: extent.current * sheet.sheetHeight
            color: "white"
            radius: 24
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 24; color: "white" }
            SheetDragArea {
                anchors.fill: parent
                extent: extent
                flickable: body
                MouseArea { anchors.fill: parent; onClicked: sheet.contentItem.forceActiveFocus() }
                Item {
                    id: head
                    width: parent.width
                    height: 56
                    CustomText {
                        anchors.centerIn: parent
                        text: Tr.t("select") + " " + Tr.t("product")
                        color: Theme.darkText
                        size: 16.8
                        weight: Font.Bold
                    }
                    Icon {
                        objectName: "bundleSheetClose"
                        anchors.right: parent.right
                        anchors.rightMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        name: "close"
                        color: Theme.darkText
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: sheet.handleCancel() }
                    }
                }
                Flickable {
                    id: body
                    anchors.top: head.bottom
                    anchors.bottom: bar.top
                    width: parent.width
                    contentHeight: column.implicitHeight + 16
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Column {
                        id: column
                        x: 20
                        width: parent.width - 40
                        spacing: 10
                        RowLayout {
                            width: parent.width
                            spacing: 12
                            CustomText { Layout.fillWidth: true; Layout.preferredWidth: 2; text: "Produk"; size: 14; weight: Font.Bold; color: Theme.darkText }
                            CustomText { Layout.fillWidth: true; Layout.preferredWidth: 1; text: "Sebanyak"; size: 14; weight: Font.Bold; color: Theme.darkText }
                            Item { visible: sheet.rowCount > 1; Layout.preferredWidth: 28 }
                        }
                        Repeater {
                            model: sheet.rowCount
                            RowLayout {
                                id: line
                                required property int index
                                objectName: "bundleRow " + index
                                width: column.width
                                spacing: 12
                                PromoInput {
                                    objectName: "bundleName " + line.index
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 2
                                    Layout.alignment: Qt.AlignTop
                                    form: sheet.form
                                    errorKey: "bundleName." + line.index
                                    value: sheet.nameControllers[line.index] || ""
                                    readOnly: true
                                    suffixIcon: Component { Icon { name: "arrow_down"; color: Theme.darkText } }
                                    onTapped: sheet.handleOpenProductSheet(line.index)
                                }
                                PromoInput {
                                    objectName: "bundleQty " + line.index
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    Layout.alignment: Qt.AlignTop
                                    form: sheet.form
                                    errorKey: "bundleQty." + line.index
                                    value: sheet.qtyControllers[line.index] || ""
                                    hintText: "0"
                                    textAlign: TextInput.AlignRight
                                    inputMethodHints: Qt.ImhDigitsOnly
                                    inputFormatter: (oldText, newText) => PromoFormScreens.formatWhole(oldText, newText)
                                    onChanged: (t) => sheet.changeQty(line.index, t)
                                }
                                Item {
                                    visible: sheet.rowCount > 1
                                    Layout.preferredWidth: 28
                                    Layout.preferredHeight: 28
                                    Layout.topMargin: 12
                                    Layout.alignment: Qt.AlignTop
                                    Icon {
                                        objectName: "bundleRemove " + line.index
                                        anchors.centerIn: parent
                                        name: "close"
                                        color: Theme.error
                                        MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: sheet.handleDeleteProduct(line.index) }
                                    }
                                }
                            }
                        }
                        ButtonCustom {
                            objectName: "bundleAddRow"
                            width: parent.width
                            leftPadding: 0
                            rightPadding: 0
                            outlined: true
                            textColor: Theme.primary
                            text: Tr.t("add") + " " + Tr.t("product")
                            onClicked: sheet.handleAddProduct()
                        }
                    }
                }
                Rectangle {
                    id: bar
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 92
                    color: "white"
                    Rectangle { width: parent.width; height: 1; color: Theme.lightGrey }
                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 12
                        ButtonCustom {
                            objectName: "bundleCancel"
                            Layout.fillWidth: true
                            leftPadding: 0
                            rightPadding: 0
                            outlined: true
                            textColor: Theme.primary
                            text: Tr.t("cancel")
                            onClicked: sheet.handleCancel()
                        }
                        ButtonCustom {
                            objectName: "bundleSave"
                            Layout.fillWidth: true
                            leftPadding: 0
                            rightPadding: 0
                            backgroundColor: sheet.isEnableSubmit ? Theme.accent : Theme.lightGrey
                            textColor: sheet.isEnableSubmit ? "white" : Theme.darkText
                            text: Tr.t("save")
                            onClicked: sheet.handleSubmit()
                        }
                    }
                }
            }
        }
    }
}
