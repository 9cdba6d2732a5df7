import QtQuick
import NeltoPos.Ui

// The bottom bar with one full-width button.
Rectangle {
    id: bar
    property string text
    property bool isLoading: false
    property bool outlined: false
    property color backgroundColor: Theme.accent
    property color textColor: "white"
    property real buttonPadding: 15
    signal pressed()

    implicitHeight: 75
    implicitWidth: 500
    color: Theme.card
    Rectangle {
        anchors.bottom: parent.top
        width: parent.width
        height: 6
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: "#14000000" }
        }
    }
    ContainerWidget {
        anchors.fill: parent
        ButtonCustom {
            anchors.fill: parent
            text: bar.text
            isLoading: bar.isLoading
            outlined: bar.outlined
            backgroundColor: bar.backgroundColor
            textColor: bar.textColor
            minHeight: 1
            topPadding: 10; bottomPadding: 10; leftPadding: bar.buttonPadding; rightPadding: bar.buttonPadding
            onClicked: bar.pressed()
        }
    }
}
