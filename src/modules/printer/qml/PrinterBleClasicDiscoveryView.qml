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
}
