import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// One catalogue entry as a tile of the product grid (tablet side and phone grid): the picture or
// initials, the sold-out layer, the name and the price; with a line in the cart the quantity badge
// and the minus button. A tap elsewhere on the card is the product tap.
// The grid builds its first rows while it scrolls, so a tile is flat: its lines are placed by hand
// rather than by positioners, its texts are plain (the kit's text style set here), and what only
// some tiles show (the picture, the marks, the sold-out layer, the badge, the minus) is built only
// for them.
Rectangle {
    id: tile
    property var entry: ({})
    // Set by a grid over the cart's feed in place of entry: the feed's own record of the entry.
    property var record
    // "tablet" or "phone": which layout's tap rules apply.
    property string layout: "tablet"
    objectName: "productGridTile " + name

    // The entry is read once as it is set; the highlight and the badge move only when the cart's
    // line of this entry does. The record is handed on as it comes, before the tile's own bindings
    // first read what it shows, so they are not run again for it.
    ProductTileActions { id: actions; entry: tile.entry }
    onRecordChanged: actions.record = tile.record

    // Aliases rather than bindings: nothing to evaluate as the tile is built.
    readonly property alias name: actions.name
    readonly property alias soldOut: actions.soldOut
    readonly property alias highlighted: actions.inCart
    readonly property alias quantity: actions.inCartQuantity
    readonly property bool hasPicture: actions.picture !== ""
    readonly property alias multiPrice: actions.multiPrice
    readonly property alias priceText: actions.price

    // The name's line is as tall as its text or the package mark; the price's as its text or the
    // several-prices mark.
    readonly property real nameLineHeight: Math.max(nameLabel.height, actions.package ? 18 : 0)
    readonly property real priceLineHeight: Math.max(priceLabel.height, tile.multiPrice ? 16 : 0)

    implicitWidth: 200
    implicitHeight: 10 + 120 + 12 + nameLineHeight + 4 + priceLineHeight + 10
    radius: 12
    color: actions.color
    border.width: highlighted ? 2 : 1
    border.color: highlighted ? "#2D98DA" : "#EDEEF1"

    MouseArea {
        objectName: "tileTap"
        anchors.fill: parent
        onClicked: actions.select(actions.entry, tile.layout)
    }

    // The initials' colour, or a light ground under the picture; the initials also stand in for a
    // picture that fails to load.
    Rectangle {
        id: pictureBox
        objectName: "pictureBox"
        readonly property bool showsPicture: tile.hasPicture && picture.status !== Image.Error
        x: 10
        y: 10
        width: tile.width - 20
        height: 120
        radius: 8
        color: showsPicture ? "#F5F7F8" : KitRules.avatarColor(tile.name)
        Text {
            objectName: "tileInitials"
            visible: !pictureBox.showsPicture
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            text: KitRules.avatarText(tile.name)
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 40
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            maximumLineCount: 1
        }
        Loader {
            id: picture
            readonly property int status: item ? (item as Image).status : Image.Null
            anchors.fill: parent
            active: tile.hasPicture
            sourceComponent: Component {
                Image {
                    id: image
                    objectName: "tilePicture"
                    source: actions.picture
                    sourceSize.width: actions.pictureSize()
                    sourceSize.height: actions.pictureSize()
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: true
                    clip: true
                    // The loaded share; a server that sends no size gives a spinner. Built only
                    // while the picture loads.
                    Loader {
                        anchors.fill: parent
                        active: image.status === Image.Loading
                        sourceComponent: Component {
                            Item {
                                Text {
                                    objectName: "tileLoading"
                                    anchors.centerIn: parent
                                    visible: image.progress > 0
                                    text: Math.floor(image.progress * 100) + "%"
                                    color: Theme.darkText
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                    font.weight: Font.Bold
                                    wrapMode: Text.Wrap
                                }
                                Spinner {
                                    anchors.centerIn: parent
                                    visible: image.progress <= 0
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    Loader {
        objectName: "soldOutLayer"
        x: 10
        y: 10
        width: pictureBox.width
        height: 120
        visible: tile.soldOut
        active: visible
        sourceComponent: Component {
            Rectangle {
                radius: 8
                color: Qt.rgba(1, 1, 1, 0.6)
                Rectangle {
                    anchors.centerIn: parent
                    width: soldOutText.implicitWidth + 16
                    height: soldOutText.implicitHeight + 8
                    radius: 4
                    color: "#FDEDF0"
                    Text {
                        id: soldOutText
                        anchors.centerIn: parent
                        text: Tr.t("sold_out")
                        color: "#EB3B5A"
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    // The marks are drawn on canvases: built only for the tiles that show them.
    Loader {
        objectName: "packageMark"
        x: 10
        y: 142 + (tile.nameLineHeight - 18) / 2
        width: 18
        height: 18
        visible: actions.package
        active: visible
        sourceComponent: Component { Icon { name: "box"; size: 18; color: "#FA8231" } }
    }
    Text {
        id: nameLabel
        objectName: "tileName"
        x: 10 + (actions.package ? 24 : 0)
        y: 142
        width: pictureBox.width - (actions.package ? 24 : 0)
        text: tile.name
        color: tile.soldOut ? "#818DA3" : (tile.highlighted ? "#2D98DA" : "#394D6F")
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.ExtraBold
        wrapMode: Text.Wrap
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    Loader {
        objectName: "multiPriceMark"
        x: 10
        y: 146 + tile.nameLineHeight + (tile.priceLineHeight - 16) / 2
        width: 16
        height: 16
        visible: tile.multiPrice
        active: visible
        sourceComponent: Component { TileMultiPriceIcon {} }
    }
    Text {
        id: priceLabel
        objectName: "tilePrice"
        x: 10 + (tile.multiPrice ? 22 : 0)
        y: 146 + tile.nameLineHeight
        width: pictureBox.width - (tile.multiPrice ? 22 : 0)
        text: tile.priceText
        color: tile.highlighted ? "#2D98DA" : "#818DA3"
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
        wrapMode: Text.Wrap
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    // With a line in the cart: the quantity at the top left, the minus button at the top right.
    Loader {
        objectName: "tileBadge"
        x: 0
        y: 0
        visible: tile.highlighted
        active: visible
        sourceComponent: Component {
            Rectangle {
                width: Math.max(36, badgeText.implicitWidth + 16)
                height: 36
                radius: 12
                color: "#394D6F"
                Text {
                    id: badgeText
                    objectName: "tileBadgeText"
                    anchors.centerIn: parent
                    text: String(tile.quantity)
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                }
            }
        }
    }
    Loader {
        objectName: "tileMinus"
        anchors.right: parent.right
        y: 0
        width: 36
        height: 36
        visible: tile.highlighted
        active: visible
        sourceComponent: Component {
            Rectangle {
                radius: 12
                color: "#2D98DA"
                Rectangle { anchors.centerIn: parent; width: 14; height: 2; radius: 1; color: "white" }
                MouseArea {
                    anchors.fill: parent
                    onClicked: actions.minus(actions.entry)
                }
            }
        }
    }
}
