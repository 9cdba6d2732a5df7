import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Promo

// The sheet that offers the promotion tour over the home screen. Both buttons store that it was
// offered; "Mulai Tour" closes it with "start" and the kinds screen opens. Back closes it for
// this time only.
Popup {
    id: sheet
    objectName: "modalStartPromoTour"
    readonly property var ctl: PromoScreens.controller()
    readonly property bool wide: Device.landscape

    function close_(result) {
        ctl.closeStartPromoTour()
        Navigator.close(result)
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    padding: 0
    // Back (or Escape) closes it without an answer: nothing is stored.
    closePolicy: Popup.CloseOnEscape
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: Flickable {
        id: scroll
        contentHeight: Math.max(height, card.height + 48)
        boundsBehavior: Flickable.DragAndOvershootBounds

        Rectangle {
            id: card
            objectName: "startTourCard"
            width: Math.min(scroll.width - 32, sheet.wide ? 576 : 340)
            height: column.implicitHeight + 48
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(24, (scroll.height - height) / 2)
            radius: 20
            color: "white"
            // A tap elsewhere on the card only takes the keyboard focus away.
            MouseArea { anchors.fill: parent; onClicked: scroll.forceActiveFocus() }

            Column {
                id: column
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 16
                Image {
                    objectName: "startTourPicture"
                    width: parent.width
                    height: width * 242 / 512
                    source: Qt.resolvedUrl("assets/images/start_promo_tour_thumbnail.png")
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }
                CustomText {
                    width: parent.width
                    text: "Maksimalkan Penjualan dengan Fitur Promo!"
                    size: 18
                    color: Theme.darkText
                    weight: Font.Bold
                    textAlign: Text.AlignHCenter
                }
                CustomText {
                    width: parent.width
                    text: "Kami akan memandu bagaimana cara cepat membuat, mengelola, dan melacak promo untuk bisnis Anda."
                    size: 14
                    color: Theme.secondaryText
                    textAlign: Text.AlignHCenter
                }
                Grid {
                    width: parent.width
                    columns: sheet.wide ? 2 : 1
                    spacing: 12
                    ButtonCustom {
                        objectName: "startTourClose"
                        width: sheet.wide ? (parent.width - 12) / 2 : parent.width
                        text: "Tutup"
                        outlined: true
                        textColor: Theme.accent
                        borderColor: Theme.accent
                        onClicked: sheet.close_(undefined)
                    }
                    ButtonCustom {
                        objectName: "startTourStart"
                        width: sheet.wide ? (parent.width - 12) / 2 : parent.width
                        text: "Mulai Tour"
                        onClicked: sheet.close_("start")
                    }
                }
            }
            Icon {
                objectName: "startTourCloseIcon"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 14
                name: "close"
                color: Theme.darkText
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: sheet.close_(undefined) }
            }
        }
    }
}
