import QtQuick
import NeltoPos.Ui

// A page that names the route it was built for.
Rectangle {
    color: "#F5F6FA"
    Component.onCompleted: objectName = "page:" + Navigator.currentName
}
