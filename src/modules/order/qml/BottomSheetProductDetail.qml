import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// The scanned product's quantity: the chosen item's name and price, a stepper over the product
// menu's quantity (arrow keys too) and Continue (Enter), which runs the opener's action. A dialog
// route: a popup at the bottom of the window.
Popup {
    id: detail
    objectName: "bottomSheetProductDetail"
    // The opener's continue action (it puts the menu line into the cart and closes the dialog).
    property var continueAction: null
    // The scanned catalogue entry.
    property var product: ({})
    readonly property var orders: Controllers.get("OrdersController")
    readonly property var item: orders ? orders.selectedVariantProduct : ({})
    // The screen's width when the dialog was made, for the Continue button.
    readonly property real buttonWidth: width - 40

    parent: Overlay.overlay
    modal: true
    x: 0
    y: parent ? parent.height - height : 0
    width: parent ? parent.width : 390
    height: 220
    padding: 0
    background: Rectangle { color: "white"; radius: 8 }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    function runContinue() {
        if (typeof continueAction === "function")
            continueAction()
    }
    function minus() { orders.startMinusMenuItems() }
    function plus() { orders.startPlusMenuItems(product) }

    Debounce {
        id: quantityDebounce
        interval: 500
        onTriggered: (text) => detail.orders.startSetQuantityInput(text, "0", detail.product, 0)
    }

    KeyBoardShortcuts { anchors.fill: parent; keySet: [Qt.Key_Down]; onShortcut: detail.minus() }
    KeyBoardShortcuts { anchors.fill: parent; keySet: [Qt.Key_Up]; onShortcut: detail.plus() }
    KeyBoardShortcuts { anchors.fill: parent; keySet: [Qt.Key_Return]; onShortcut: detail.runContinue() }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        spacing: 10

        CustomText { text: Tr.t("ordered_items"); size: 18; weight: Font.Bold; color: Theme.darkText }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            CustomText {
                objectName: "detailItemName"
                Layout.preferredWidth: 170
                text: detail.item && detail.item.name ? detail.item.name : "-"
                color: "#2D98DA"; size: 14; weight: Font.DemiBold
                maxLines: 2
                elide: Text.ElideRight
            }
            Item { Layout.fillWidth: true }
            AnimatedCount {
                objectName: "detailItemPrice"
                count: detail.item && detail.item.unit_price ? detail.item.unit_price : 0
                duration: 500
                color: "#A5AEBD"
            }
        }

        Row {
            Layout.alignment: Qt.AlignRight
            spacing: 6
            Rectangle {
                objectName: "detailMinus"
                width: 40; height: 40; radius: 6
                color: Theme.lightGrey
                Rectangle { anchors.centerIn: parent; width: 16; height: 2; color: Theme.darkText }
                MouseArea { anchors.fill: parent; onClicked: detail.minus() }
            }
            TextField {
                id: quantityField
                objectName: "detailQuantity"
                width: 50; height: 40
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                font.family: Theme.fontFamily
                font.pixelSize: 15
                color: Theme.darkText
                text: detail.orders ? detail.orders.menuQuantityController : ""
                background: Rectangle { radius: 6; border.color: Theme.lightGrey; color: "white" }
                onTextEdited: quantityDebounce.run(text)
            }
            Rectangle {
                objectName: "detailPlus"
                width: 40; height: 40; radius: 6
                color: "#2D98DA"
                Rectangle { anchors.centerIn: parent; width: 16; height: 2; color: "white" }
                Rectangle { anchors.centerIn: parent; width: 2; height: 16; color: "white" }
                MouseArea { anchors.fill: parent; onClicked: detail.plus() }
            }
        }

        ButtonCustom {
            objectName: "detailContinue"
            Layout.preferredWidth: detail.buttonWidth
            Layout.preferredHeight: 44
            topPadding: 0; bottomPadding: 0
            text: Tr.t("continue")
            fontSize: 15
            onClicked: detail.runContinue()
        }
    }
}
