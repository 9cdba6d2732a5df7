import QtQuick
import NeltoPos.Ui

// A placeholder reachable by its route name only; it searches nothing.
Rectangle {
    color: "white"
    implicitWidth: 390
    implicitHeight: 844
    Keys.onBackPressed: (event) => { event.accepted = true; Navigator.close() }

    AppBarModule {
        id: bar
        width: parent.width
        title: Tr.t("select") + " " + Tr.t("print")
        onBackPressed: Navigator.close()
    }
    CustomText {
        objectName: "bleHint"
        anchors.top: bar.bottom
        anchors.topMargin: 16
        x: 16
        width: parent.width - 32
        text: "Select printer you want to connect in"
        size: 14
        color: Theme.secondaryText
    }
}
