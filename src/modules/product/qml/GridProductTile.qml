import QtQuick
import NeltoPos.Ui
import "productrows.js" as Rows

// One entry in the grid: picture or initials, the sold-out layer, the name with the package mark
// and the price. A tap opens the options sheet for users who may edit the catalogue.
UserManagementAuthorization {
    id: gate
    property var entry: ({})
    property var controller: null
    property bool isFromDashboard: false
    signal tapped(var entry)

    aclKey: "data_stores.products.catalogs.edit"
    builder: Component {
        Rectangle {
            id: card
            objectName: "productTile " + name
            readonly property var entry: gate.entry
            readonly property string name: Rows.displayName(entry)
            readonly property bool soldOut: Rows.isSoldOut(entry)
            readonly property bool hasImage: gate.controller ? gate.controller.imageCondition(entry) : false
            width: gate.width
            implicitHeight: column.implicitHeight + 20
            radius: 16
            border.width: 1
            border.color: "#EDEEF1"
            color: soldOut ? "#EDEEF1" : "white"
            Behavior on color { ColorAnimation { duration: 200 } }

            Column {
                id: column
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 0

                Item {
                    objectName: "pictureBox"
                    width: parent.width
                    height: gate.isFromDashboard ? 110 : 120
                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        visible: !card.hasImage
                        color: KitRules.avatarColor(card.name)
                        CustomText {
                            objectName: "tileInitials"
                            anchors.centerIn: parent
                            text: KitRules.avatarText(card.name)
                            color: "white"
                            size: 40
                            weight: Font.Bold
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: card.hasImage
                        radius: 12
                        clip: true
                        color: "#F5F7F8"
                        Image {
                            id: picture
                            objectName: "tileImage"
                            anchors.fill: parent
                            source: card.hasImage ? gate.controller.imageSource(card.entry) : ""
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                        }
                        // Loaded share of the picture; a server that sends no size gives a spinner.
                        CustomText {
                            anchors.centerIn: parent
                            visible: picture.status === Image.Loading && picture.progress > 0
                            text: Math.floor(picture.progress * 100) + "%"
                            size: 14
                            weight: Font.Bold
                            color: Theme.darkText
                        }
                        Spinner {
                            anchors.centerIn: parent
                            visible: picture.status === Image.Loading && picture.progress <= 0
                        }
                    }
                    Rectangle {
                        objectName: "soldOutLayer"
                        anchors.fill: parent
                        visible: card.soldOut
                        radius: 8
                        color: Qt.rgba(1, 1, 1, 0.6)
                        ProductBadge {
                            anchors.centerIn: parent
                            text: Tr.t("sold_out")
                            fontSize: 20
                            textColor: "#EB3B5A"
                            color: "#FDEDF0"
                        }
                    }
                }
                Item { width: 1; height: 16 }
                Row {
                    width: parent.width
                    spacing: 10
                    Icon {
                        objectName: "packageMark"
                        visible: card.entry.is_package === true
                        name: "box"
                        size: 20
                        color: "#FA8231"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    CustomText {
                        objectName: "tileName"
                        width: parent.width - (card.entry.is_package === true ? 30 : 0)
                        text: card.name
                        size: 14
                        weight: Font.ExtraBold
                        maxLines: 1
                        elide: Text.ElideRight
                        color: card.soldOut ? "#818DA3" : "#394D6F"
                    }
                }
                Item { width: 1; height: 4 }
                Row {
                    width: parent.width
                    spacing: 6
                    readonly property bool multi: gate.controller ? gate.controller.isMultiPrice(card.entry) : false
                    MultiPriceIcon {
                        objectName: "multiPriceMark"
                        visible: parent.multi
                        width: 16
                        height: 16
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    CustomText {
                        objectName: "tilePrice"
                        width: parent.width - (parent.multi ? 22 : 0)
                        text: gate.controller ? gate.controller.getRangePrice(card.entry) : ""
                        size: 14
                        weight: Font.DemiBold
                        maxLines: 1
                        elide: Text.ElideRight
                        color: "#818DA3"
                    }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (granted)
                        gate.tapped(card.entry)
                    else
                        Snackbar.warning(Tr.t("dont_have_permission"))
                }
            }
        }
    }
}
