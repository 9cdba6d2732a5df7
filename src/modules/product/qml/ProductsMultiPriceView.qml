import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// "/multi_price": a page whose one button opens the add-multi-price form.
Item {
    id: page
    objectName: "multiPriceListPage"

    implicitWidth: 1280
    implicitHeight: 800

    Rectangle { anchors.fill: parent; color: "white" }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        AppBarModule {
            Layout.fillWidth: true
            z: 1
            title: "Multi Price"
            onBackPressed: Navigator.close()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ButtonCustom {
                objectName: "addMultiPriceButton"
                anchors.centerIn: parent
                backgroundColor: "#C5E2F4"
                textColor: "#2D98DA"
                text: "Add Multi Price"
                onClicked: Navigator.go("/multi_price_create")
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 75
            color: Theme.card
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            ButtonCustom {
                objectName: "multiPriceCancel"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                minWidth: 116
                outlined: true
                hasBackgroundColor: false
                backgroundColor: "white"
                textColor: Theme.primary
                text: "Cancel"
                onClicked: Navigator.close()
            }
        }
    }
}
