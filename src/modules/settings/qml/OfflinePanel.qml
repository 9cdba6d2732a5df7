import QtQuick
import NeltoPos.Ui

// The body of a settings page while the device is offline: the picture, "no_connection", its
// description and "try_again" (busy while the page loads again).
Column {
    id: root
    property bool busy: false
    signal tryAgain()

    width: Math.min(parent ? parent.width - 40 : 420, 420)
    spacing: 8
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 120
        height: 96
        source: "qrc:/qt/qml/NeltoPos/Ui/assets/images/ic_no_connection.png"
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    Item { width: 1; height: 16 }
    CustomText {
        width: parent.width
        text: Tr.t("no_connection")
        weight: Font.Bold
        size: 16
        textAlign: Text.AlignHCenter
        color: Theme.darkText
    }
    CustomText {
        width: parent.width
        text: Tr.t("no_connection_desc")
        size: 14
        textAlign: Text.AlignHCenter
        color: Theme.secondaryText
    }
    Item { width: 1; height: 8 }
    ButtonCustom {
        objectName: "tryAgainButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 125
        minWidth: 125
        leftPadding: 0
        rightPadding: 0
        text: Tr.t("try_again")
        isLoading: root.busy
        onClicked: root.tryAgain()
    }
}
