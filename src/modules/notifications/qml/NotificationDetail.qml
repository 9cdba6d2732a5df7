import QtQuick
import QtQuick.Controls
import NeltoPos.Ui
import NeltoPos.Notifications

// One message in full, as chosen in the inbox.
Rectangle {
    id: page
    objectName: "notificationDetail"
    color: "white"
    property NotificationsController controller: Controllers.get("NotificationsController")
    readonly property var message: controller ? controller.selected : ({})

    AppBarModule {
        id: bar
        z: 1
        width: parent.width
        title: "Detail Notifikasi"
        onBackPressed: Navigator.close()
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight + 40
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12
            CustomText {
                objectName: "detailTitle"
                width: parent.width
                text: page.message.title || ""
                size: 24
                weight: Font.Bold
                color: Theme.darkText
                wrapMode: Text.Wrap
            }
            CustomText {
                width: parent.width
                text: page.message.sentOn || ""
                color: "#818DA3"
            }
            Image {
                objectName: "detailImage"
                visible: (page.message.images || "") !== ""
                source: page.message.images || ""
                width: parent.width
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
            CustomText {
                width: parent.width
                text: page.message.message || ""
                color: Theme.darkText
                wrapMode: Text.Wrap
            }
        }
    }
}
