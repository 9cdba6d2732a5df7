import QtQuick
import NeltoPos.Ui
import NeltoPos.Order

// "/deep_linking_loading_order": waits for the order an opened message names, then shows it.
Rectangle {
    id: page
    objectName: "deepLinkingLoadingOrder"
    color: "white"
    implicitWidth: 390
    implicitHeight: 844

    DeepLinkingLoader { id: loader }
    Component.onCompleted: loader.start()

    Column {
        anchors.centerIn: parent
        spacing: 20
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            color: "#2D98DA"
        }
        CustomText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Memuat Pesanan"
            size: 16
            weight: Font.Bold
        }
    }
}
