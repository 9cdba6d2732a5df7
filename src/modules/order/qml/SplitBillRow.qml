import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// One top-level line of the split sheet: picture, name and price, the add-ons, the quantity
// stepper and the check box. Every control calls the cart at once.
Item {
    id: row
    required property var modelData
    required property int index
    property var sheet
    readonly property var cart: sheet.cart
    readonly property var line: modelData
    readonly property string productId: sheet.productIdOf(line)
    readonly property bool chosen: sheet.isChosen(index)
    readonly property string field: sheet.fieldAt(index)
    readonly property real typed: field === "" ? 0 : Number(field)
    readonly property real lineQuantity: line.quantity !== undefined ? Number(line.quantity) : 0
    readonly property var addOns: sheet.addOnsOf(line)
    readonly property var attachments: line.product && line.product.attachments ? line.product.attachments : []
    readonly property string pictureUrl: attachments.length > 0 && attachments[0].url ? attachments[0].url : ""
    readonly property string productName: line.product && line.product.name ? line.product.name : ""
    readonly property bool wide: Device.landscape
    readonly property real stepSize: wide ? 40 : 28
    objectName: "splitRow" + index
    implicitHeight: Math.max(76, body.implicitHeight + 24)

    MouseArea {
        objectName: "splitRowTap"
        anchors.fill: parent
        onClicked: row.sheet.toggle(row.index, row.line)
    }

    RowLayout {
        id: body
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 52
            Layout.preferredHeight: 52
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 12
            radius: 8
            clip: true
            color: row.pictureUrl !== "" ? Theme.lightGrey : KitRules.avatarColor(row.productName)
            Image {
                anchors.fill: parent
                visible: row.pictureUrl !== ""
                source: row.pictureUrl
                sourceSize.width: 50
                sourceSize.height: 50
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: true
            }
            CustomText {
                objectName: "splitInitials"
                anchors.centerIn: parent
                visible: row.pictureUrl === ""
                text: KitRules.avatarText(row.productName)
                color: "white"
                weight: Font.Bold
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            CustomText {
                Layout.fillWidth: true
                text: row.productName
                weight: Font.Bold
                color: Theme.darkText
                maxLines: 2
            }
            CustomText {
                objectName: "splitPrice"
                Layout.fillWidth: true
                text: PromoPanels.money(Number(row.line.unit_price || 0)) + " x " + row.lineQuantity
                color: Theme.secondaryText
                size: 14
            }
            Repeater {
                model: row.addOns
                RowLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    CustomText {
                        Layout.fillWidth: true
                        text: modelData.product && modelData.product.name ? modelData.product.name : ""
                        color: Theme.subtle
                        size: 13
                    }
                    CustomText {
                        text: PromoPanels.money(Number(modelData.unit_price || 0))
                        color: Theme.subtle
                        size: 13
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }

        RowLayout {
            spacing: 6
            Layout.alignment: Qt.AlignVCenter
            Rectangle {
                objectName: "splitMinus"
                readonly property bool active: row.chosen && row.typed >= 2
                Layout.preferredWidth: row.stepSize
                Layout.preferredHeight: row.stepSize
                radius: 6
                color: active ? Theme.accent : Theme.lightGrey
                Icon { anchors.centerIn: parent; name: "minus"; size: row.stepSize * 0.6; color: parent.active ? "white" : Theme.muted }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        row.sheet.forceActiveFocus()
                        row.cart.minusSplitBlit(row.productId, row.index)
                    }
                }
            }
            Rectangle {
                Layout.preferredWidth: row.wide ? 90 : 40
                Layout.preferredHeight: row.stepSize
                radius: 6
                border.color: Theme.lightGrey
                color: quantity.readOnly ? Theme.canvas : "white"
                TextInput {
                    id: quantity
                    objectName: "splitQuantity"
                    anchors.fill: parent
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: row.wide ? 16 : 13
                    color: Theme.darkText
                    inputMethodHints: Qt.ImhDigitsOnly
                    readOnly: row.lineQuantity <= 1
                    clip: true
                    text: row.field
                    property string accepted: row.field
                    onTextEdited: {
                        // A keystroke that leaves the line's range is refused.
                        if (!PromoPanels.splitFieldAccepts(text, row.lineQuantity)) {
                            text = accepted
                            return
                        }
                        accepted = text
                        row.cart.handleChangeQuantity(row.productId, row.index, text)
                    }
                }
            }
            Rectangle {
                objectName: "splitPlus"
                readonly property bool active: row.chosen && row.typed < row.lineQuantity
                Layout.preferredWidth: row.stepSize
                Layout.preferredHeight: row.stepSize
                radius: 6
                color: active ? Theme.accent : Theme.lightGrey
                Icon { anchors.centerIn: parent; name: "add"; size: row.stepSize * 0.6; color: parent.active ? "white" : Theme.muted }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        row.sheet.forceActiveFocus()
                        row.cart.plusSplitBlit(row.productId, row.index)
                    }
                }
            }
        }

        Rectangle {
            objectName: "splitCheck"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter
            radius: 4
            color: row.chosen ? Theme.accent : "white"
            border.color: row.chosen ? Theme.accent : Theme.muted
            border.width: 2
            Icon { anchors.centerIn: parent; visible: row.chosen; name: "check"; size: 18; color: "white" }
            MouseArea { anchors.fill: parent; onClicked: row.sheet.toggle(row.index, row.line) }
        }
    }

    Rectangle { anchors.bottom: parent.bottom; x: 20; width: parent.width - 40; height: 1; color: Theme.divider }
}
