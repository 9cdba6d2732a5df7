import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The product menu as a side sheet over the order screen (tablets, the desktop grid, windows wider
// than high): the same cart line editor as the phone page, with the entry's own variant axes and
// one picked option per axis. It keeps its three arguments itself.
Popup {
    id: sheet
    objectName: "showMenuProductLandscape"
    property var product: ({})
    property var orderItem: ({})
    property bool isEditModal: false
    readonly property var orders: Controllers.get("OrdersController")
    readonly property bool locked: actions.lockedReward
    readonly property string itemName: actions.chosenName !== "" ? actions.chosenName : (product.name || "")
    readonly property real areaWidth: parent ? parent.width : 1280
    readonly property real areaHeight: parent ? parent.height : 800
    readonly property real keyboard: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0

    parent: Overlay.overlay
    modal: true
    // A tap beside it does not close it; Escape is the menu's back action.
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: Math.min(areaWidth, Math.max(900, areaWidth - 40))
    height: areaHeight - 20
    x: (areaWidth - width) / 2
    y: 20
    background: Rectangle {
        color: "white"
        radius: 20
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20; color: "white" }
    }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    ProductMenuActions {
        id: actions
        product: sheet.product
        orderItem: sheet.orderItem
        isEditModal: sheet.isEditModal
    }
    Component.onCompleted: {
        actions.prepareVariants()
        stepper.show(orders.menuQuantityController)
    }
    Connections {
        target: sheet.orders
        function onOrderModalSectionChanged() { stepper.show(sheet.orders.menuQuantityController) }
    }

    function closeThenReset() {
        sheet.close()
        actions.cancel()
    }
    function cancel() {
        actions.cancel()
        sheet.close()
    }
    function save() {
        actions.save(false)
        sheet.close()
    }
    function remove() {
        actions.remove()
        sheet.close()
    }

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: sheet.orders.handleBackMenu()
        Keys.onBackPressed: sheet.orders.handleBackMenu()
        MouseArea { anchors.fill: parent; onClicked: parent.forceActiveFocus() }

        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.bottomMargin: sheet.keyboard
            contentHeight: body.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: body
                x: 32
                y: 16
                width: scroller.width - 64
                spacing: 0

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    Icon {
                        objectName: "menuClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        name: "close"
                        size: 28
                        MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: sheet.closeThenReset() }
                    }
                }
                CustomText {
                    objectName: "menuTitle"
                    Layout.fillWidth: true
                    text: sheet.itemName
                    size: 24
                    maxLines: 2
                    elide: Text.ElideRight
                    weight: Font.Bold
                    color: Theme.darkText
                }
                MenuStepper {
                    id: stepper
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 16
                    buttonSize: 60
                    fieldWidth: 120
                    fieldHeight: 60
                    locked: sheet.locked
                    onMinus: sheet.orders.startMinusMenuItems()
                    onPlus: actions.plus()
                    // Exactly "0" is not taken: the quantity stays as it was.
                    onEdited: (t) => { if (t !== "0") actions.input("quantity", t) }
                    onTapped: sheet.orders.setCursorOnRight()
                }
                // One block per variant axis of the entry, four options a row.
                Repeater {
                    // Counts as models: a redraw of the cart updates the tiles in place instead
                    // of rebuilding them under the tap that caused it.
                    model: sheet.locked ? 0 : actions.variantBlocks.length
                    delegate: ColumnLayout {
                        id: block
                        required property int index
                        readonly property var modelData: actions.variantBlocks[index] || ({})
                        readonly property var options: modelData.options || []
                        readonly property var category: modelData.category || ({})
                        Layout.fillWidth: true
                        Layout.topMargin: index === 0 ? 8 : 24
                        spacing: 8
                        CustomText {
                            Layout.fillWidth: true
                            text: (block.category.name || "") + " - " + Tr.t("choose_one")
                            weight: Font.Bold
                            color: Theme.darkText
                        }
                        Grid {
                            id: grid
                            Layout.fillWidth: true
                            columns: 4
                            columnSpacing: 12
                            rowSpacing: 32
                            // A positioner: the tiles' heights follow the width given from above.
                            readonly property real tileWidth: (block.width - 3 * columnSpacing) / 4
                            Repeater {
                                model: block.options.length
                                delegate: Rectangle {
                                    id: tile
                                    required property int index
                                    readonly property var modelData: block.options[index] || ({})
                                    readonly property bool picked: actions.pickedNames.indexOf(tile.modelData.name) >= 0
                                    objectName: "variant " + (modelData.name || "")
                                    width: grid.tileWidth
                                    height: grid.tileWidth * 19 / 50
                                    radius: 8
                                    color: picked ? Theme.primary : "white"
                                    border.color: picked ? Theme.primary : Theme.lightGrey
                                    border.width: 1
                                    CustomText {
                                        anchors.fill: parent
                                        anchors.margins: 6
                                        text: tile.modelData.name || ""
                                        maxLines: 1
                                        elide: Text.ElideRight
                                        textAlign: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        color: tile.picked ? "white" : Theme.darkText
                                    }
                                    MouseArea {
                                        anchors.fill: parent
                                        onClicked: actions.selectVariant(block.category, tile.modelData)
                                    }
                                }
                            }
                        }
                    }
                }
                MenuAddons {
                    objectName: "menuAddons"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    orders: sheet.orders
                    options: actions.addonOptions
                    landscape: true
                    visible: !sheet.locked && options.length > 0
                }
                MenuOptions {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    orders: sheet.orders
                    actions: actions
                    landscape: true
                    locked: sheet.locked
                    noteTopSpace: actions.addonOptions.length === 0 ? 24 : 0
                }
                Item { Layout.preferredHeight: 100 }
                // The total and the buttons.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        CustomText { text: Tr.t("total_amount"); color: Theme.secondaryText }
                        AnimatedCount {
                            objectName: "menuTotal"
                            count: sheet.orders ? sheet.orders.menuLineTotal : 0
                            color: Theme.darkText
                            hasStyle: true
                        }
                    }
                    ButtonCustom {
                        objectName: "menuDelete"
                        visible: sheet.isEditModal
                        minWidth: 150; minHeight: 100
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                        text: Tr.t("delete")
                        outlined: true
                        borderColor: Theme.danger
                        textColor: Theme.danger
                        onClicked: sheet.remove()
                    }
                    ButtonCustom {
                        objectName: "menuCancel"
                        minWidth: 150; minHeight: 100
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                        text: Tr.t("cancel")
                        outlined: true
                        textColor: Theme.primary
                        onClicked: sheet.cancel()
                    }
                    ButtonCustom {
                        objectName: "menuSave"
                        visible: actions.showSave
                        minWidth: 150; minHeight: 100
                        leftPadding: 0; rightPadding: 0; topPadding: 0; bottomPadding: 0
                        text: Tr.t("save")
                        onClicked: sheet.save()
                    }
                }
            }
        }
    }
}
