import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// One catalogue entry as a tile of the product grid (tablet side and phone grid): the picture or
// initials, the sold-out layer, the name and the price; with a line in the cart the quantity badge
// and the minus button. A tap elsewhere on the card is the product tap.
Rectangle {
    id: tile
    property var entry: ({})
    // Set by a grid over the cart's feed in place of entry: the feed's own record of the entry.
    property var record
    // "tablet" or "phone": which layout's tap rules apply.
    property string layout: "tablet"
    objectName: "productGridTile " + name

    // The entry is read once as it is set; the highlight and the badge move only when the cart's
    // line of this entry does.
    ProductTileActions { id: actions; entry: tile.entry; record: tile.record }

    readonly property string name: actions.name
    readonly property bool soldOut: actions.soldOut
    readonly property bool highlighted: actions.inCart
    readonly property int quantity: actions.inCartQuantity
    readonly property bool hasPicture: actions.picture !== ""
    readonly property bool multiPrice: actions.multiPrice
    readonly property string priceText: actions.price

    implicitWidth: 200
    implicitHeight: column.implicitHeight + 20
    radius: 12
    color: actions.color
    border.width: highlighted ? 2 : 1
    border.color: highlighted ? "#2D98DA" : "#EDEEF1"

    MouseArea {
        objectName: "tileTap"
        anchors.fill: parent
        onClicked: actions.select(actions.entry, tile.layout)
    }

    Column {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 0

        Item {
            objectName: "pictureBox"
            width: parent.width
            height: 120
            // The initials also stand in for a picture that fails to load.
            Rectangle {
                anchors.fill: parent
                radius: 8
                visible: !tile.hasPicture || picture.status === Image.Error
                color: KitRules.avatarColor(tile.name)
                CustomText {
                    objectName: "tileInitials"
                    anchors.centerIn: parent
                    width: parent.width - 40
                    textAlign: Text.AlignHCenter
                    text: KitRules.avatarText(tile.name)
                    color: "white"
                    size: 40
                    weight: Font.Bold
                    maxLines: 1
                }
            }
            Rectangle {
                anchors.fill: parent
                visible: tile.hasPicture && picture.status !== Image.Error
                radius: 8
                clip: true
                color: "#F5F7F8"
                Image {
                    id: picture
                    objectName: "tilePicture"
                    anchors.fill: parent
                    source: actions.picture
                    sourceSize.width: actions.pictureSize()
                    sourceSize.height: actions.pictureSize()
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: true
                }
                // The loaded share; a server that sends no size gives a spinner. Built only while
                // a picture loads: a tile comes into sight without them.
                Loader {
                    anchors.fill: parent
                    active: picture.status === Image.Loading
                    sourceComponent: Component {
                        Item {
                            CustomText {
                                objectName: "tileLoading"
                                anchors.centerIn: parent
                                visible: picture.progress > 0
                                text: Math.floor(picture.progress * 100) + "%"
                                size: 14
                                weight: Font.Bold
                                color: Theme.darkText
                            }
                            Spinner {
                                anchors.centerIn: parent
                                visible: picture.progress <= 0
                            }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "soldOutLayer"
                anchors.fill: parent
                visible: tile.soldOut
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.6)
                Loader {
                    anchors.centerIn: parent
                    active: tile.soldOut
                    sourceComponent: Component {
                        Rectangle {
                            width: soldOutText.implicitWidth + 16
                            height: soldOutText.implicitHeight + 8
                            radius: 4
                            color: "#FDEDF0"
                            CustomText {
                                id: soldOutText
                                anchors.centerIn: parent
                                text: Tr.t("sold_out")
                                size: 14
                                weight: Font.Bold
                                color: "#EB3B5A"
                            }
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 12 }
        Row {
            width: parent.width
            spacing: 6
            // The marks are drawn on canvases: built only for the tiles that show them.
            Item {
                id: packageMark
                objectName: "packageMark"
                visible: actions.package
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                Loader {
                    anchors.fill: parent
                    active: packageMark.visible
                    sourceComponent: Component { Icon { name: "box"; size: 18; color: "#FA8231" } }
                }
            }
            CustomText {
                objectName: "tileName"
                width: parent.width - (actions.package ? 24 : 0)
                text: tile.name
                size: 14
                weight: Font.ExtraBold
                maxLines: 1
                elide: Text.ElideRight
                color: tile.soldOut ? "#818DA3" : (tile.highlighted ? "#2D98DA" : "#394D6F")
            }
        }
        Item { width: 1; height: 4 }
        Row {
            width: parent.width
            spacing: 6
            Item {
                objectName: "multiPriceMark"
                visible: tile.multiPrice
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                Loader {
                    anchors.fill: parent
                    active: tile.multiPrice
                    sourceComponent: Component { TileMultiPriceIcon {} }
                }
            }
            CustomText {
                objectName: "tilePrice"
                width: parent.width - (tile.multiPrice ? 22 : 0)
                text: tile.priceText
                size: 14
                weight: Font.DemiBold
                maxLines: 1
                elide: Text.ElideRight
                color: tile.highlighted ? "#2D98DA" : "#818DA3"
            }
        }
    }

    // With a line in the cart: the quantity at the top left, the minus button at the top right.
    Rectangle {
        objectName: "tileBadge"
        visible: tile.highlighted
        x: 0
        y: 0
        width: Math.max(36, badgeText.implicitWidth + 16)
        height: 36
        radius: 12
        color: "#394D6F"
        CustomText {
            id: badgeText
            objectName: "tileBadgeText"
            anchors.centerIn: parent
            text: String(tile.quantity)
            color: "white"
            size: 14
            weight: Font.Bold
        }
    }
    Rectangle {
        objectName: "tileMinus"
        visible: tile.highlighted
        anchors.right: parent.right
        y: 0
        width: 36
        height: 36
        radius: 12
        color: "#2D98DA"
        Rectangle { anchors.centerIn: parent; width: 14; height: 2; radius: 1; color: "white" }
        MouseArea {
            anchors.fill: parent
            onClicked: actions.minus(actions.entry)
        }
    }
}
