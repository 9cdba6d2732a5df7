import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// Under the search box of the ordinary list: how many sales are not yet posted, and the link that
// shows only them or hides them again.
Item {
    id: banner
    property var controller: null
    property bool isUnposted: false
    readonly property bool shown: !isUnposted && controller !== null && controller.hasUnposted
    readonly property bool expanded: controller !== null && controller.isUnpostedOnly

    objectName: "unpostedBanner"
    visible: shown
    implicitHeight: shown ? box.height + 12 : 0
    width: parent ? parent.width : 400

    Rectangle {
        id: box
        x: 12
        y: 6
        width: banner.width - 24
        height: 48
        radius: 8
        color: "#FDEDF0"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8
            Icon { name: "info"; size: 20; color: "#a50000" }
            CustomText {
                objectName: "unpostedCountText"
                Layout.fillWidth: true
                text: (banner.controller ? banner.controller.unpostedCount : 0) + " Transaksi belum terposting"
                size: Device.deviceType === "tablet" ? 16 : 14
                color: Theme.darkText
                maxLines: 1
            }
            Item {
                objectName: "unpostedLink"
                implicitWidth: link.implicitWidth
                implicitHeight: 32
                RowLayout {
                    id: link
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    CustomText {
                        objectName: "unpostedLinkText"
                        text: banner.expanded ? "Sembunyikan" : "Lihat Detail"
                        color: Theme.accent
                        weight: Font.Bold
                        size: 14
                    }
                    Icon { name: banner.expanded ? "arrow_down" : "arrow_right"; size: 18; color: Theme.accent }
                }
                TapHandler { onTapped: banner.controller.onTapUnpostedTrx() }
            }
        }
    }
}
