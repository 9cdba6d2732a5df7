import QtQuick
import NeltoPos.Ui

// "/ingredients": the inventory formulas under the module app bar.
Rectangle {
    id: page
    objectName: "ingredientsView"
    color: Theme.canvas
    focus: true

    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }
    Keys.onEscapePressed: if (Device.desktopSystem) Navigator.close()

    AppBarModule {
        id: bar
        objectName: "ingredientsAppBar"
        z: 1
        width: parent.width
        title: Tr.t("sub_heading_report_4").toUpperCase()
        onBackPressed: Navigator.close()
    }

    UnfocusWidget {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 900)
        IngredienstListBuilder { anchors.fill: parent }
    }
}
