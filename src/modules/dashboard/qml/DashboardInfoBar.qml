import QtQuick
import NeltoPos.Ui

// The green strip that points to the web back office, until its close icon is used.
Rectangle {
    id: root
    property var controller: Controllers.get("DashboardsController")
    color: "#20BF6B"

    CustomText {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: openButton.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "Kelola outlet dengan mudah & lengkap menggunakan NeltoVEMO Backoffice. Gratis!"
        color: "white"
        size: root.height > 48 ? 12 : 13
        weight: Font.DemiBold
        maxLines: 3
        elide: Text.ElideRight
    }
    Rectangle {
        id: openButton
        objectName: "openBackOfficeButton"
        anchors.right: closeButton.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: openText.implicitWidth + 24
        height: 28
        radius: 6
        color: "white"
        CustomText { id: openText; anchors.centerIn: parent; text: "Buka"; color: "#20BF6B"; size: 13; weight: Font.Bold; wrapMode: Text.NoWrap }
        MouseArea { anchors.fill: parent; onClicked: root.controller.openBackOffice() }
    }
    Item {
        id: closeButton
        objectName: "closeInfoBarButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        Icon { anchors.centerIn: parent; name: "close"; size: 18; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: root.controller.closeInfoBar() }
    }
}
