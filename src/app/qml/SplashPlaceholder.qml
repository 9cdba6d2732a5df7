import QtQuick
import NeltoPos.Ui

// The first route's page until the start module brings its own.
Item {
    Column {
        anchors.centerIn: parent
        spacing: 16
        Logo {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
