import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui
import NeltoPos.Order

// One entry as a row of the tablet list: avatar, name, price text and, at its end, the cart
// control (or the sold-out label). Add-on entries are not listed.
Item {
    id: row
    property var entry: ({})
    objectName: "tabletProductRow " + name

    ProductTileActions { id: actions }

    readonly property string name: actions.displayName(entry)
    readonly property bool addOn: entry.is_add_on === true
    readonly property bool available: actions.isAvailable(entry)
    readonly property bool hasPicture: actions.hasPicture(entry)
    readonly property bool multiPrice: actions.isMultiPrice(entry)
    readonly property var control: actions.revision >= 0 && available ? actions.rowControl(entry)
                                                                            : ({ kind: "none", quantity: 0, count: 0 })

    visible: !addOn
    implicitHeight: addOn ? 0 : Math.max(72, texts.implicitHeight + 24)

    MouseArea {
        objectName: "rowTap"
        anchors.fill: parent
        enabled: !row.addOn
        onClicked: actions.select(row.entry, "tablet")
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12
        visible: !row.addOn

        Rectangle {
            objectName: "rowAvatar"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 22
            clip: true
            color: row.hasPicture && avatarPicture.status !== Image.Error ? "transparent" : KitRules.avatarColor(row.name)
            Image {
                id: avatarPicture
                anchors.fill: parent
                visible: row.hasPicture
                source: row.hasPicture ? actions.pictureUrl(row.entry) : ""
                sourceSize.width: actions.pictureSize()
                sourceSize.height: actions.pictureSize()
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            CustomText {
                anchors.centerIn: parent
                visible: !row.hasPicture || avatarPicture.status === Image.Error
                text: KitRules.avatarText(row.name)
                color: "white"
                size: 14
                weight: Font.Bold
            }
        }

        Column {
            id: texts
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 4
            Row {
                width: parent.width
                spacing: 6
                Icon {
                    visible: row.entry.is_package === true
                    name: "box"
                    size: 18
                    color: "#FA8231"
                    anchors.verticalCenter: parent.verticalCenter
                }
                CustomText {
                    objectName: "rowName"
                    width: parent.width - (row.entry.is_package === true ? 24 : 0)
                    text: row.name
                    size: 14
                    weight: Font.ExtraBold
                    color: "#2D98DA"
                    maxLines: 1
                    elide: Text.ElideRight
                }
            }
            Row {
                width: parent.width
                spacing: 6
                TileMultiPriceIcon {
                    visible: row.multiPrice
                    width: 16
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                }
                CustomText {
                    objectName: "rowPrice"
                    width: parent.width - (row.multiPrice ? 22 : 0)
                    text: actions.revision >= 0 ? actions.priceText(row.entry) : ""
                    size: 14
                    color: "#818DA3"
                    maxLines: 2
                    elide: Text.ElideRight
                }
            }
        }

        // The end of the row: the cart control for an entry that sells, else the sold-out label.
        Item {
            Layout.preferredWidth: Math.max(120, (row.Window.window ? row.Window.window.width : 1280) / 4)
            Layout.fillHeight: true
            Rectangle {
                objectName: "rowSoldOut"
                visible: !row.available
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: soldOutText.implicitWidth + 16
                height: soldOutText.implicitHeight + 8
                radius: 4
                color: "#FDEDF0"
                CustomText { id: soldOutText; anchors.centerIn: parent; text: Tr.t("sold_out"); size: 14; weight: Font.Bold; color: "#EB3B5A" }
            }
            Row {
                objectName: "rowStepper"
                visible: row.control.kind === "stepper"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Rectangle {
                    width: 50
                    height: 50
                    radius: 25
                    color: "#2D98DA"
                    CustomText {
                        objectName: "rowQuantity"
                        anchors.centerIn: parent
                        text: String(row.control.quantity)
                        color: "white"
                        size: 16
                        weight: Font.Bold
                    }
                }
                Rectangle {
                    objectName: "rowMinus"
                    width: 50
                    height: 50
                    radius: 25
                    color: "#EDEEF1"
                    Rectangle { anchors.centerIn: parent; width: 16; height: 2; radius: 1; color: "#394D6F" }
                    MouseArea { anchors.fill: parent; onClicked: actions.minus(row.entry) }
                }
            }
            ButtonCustom {
                objectName: "rowItems"
                visible: row.control.kind === "items"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width, 140)
                minWidth: 0
                minHeight: 44
                height: 44
                outlined: true
                textColor: Theme.primary
                // The count and " items", as written in every language.
                text: row.control.count + " items"
                onClicked: actions.showLines(row.entry)
            }
        }
    }
}
