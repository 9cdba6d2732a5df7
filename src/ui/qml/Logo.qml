import QtQuick
import NeltoPos.Ui

// The product logo, 131 by 32 ("assets/Nelto-Vemo.png" when the application ships it).
Item {
    implicitWidth: 131
    implicitHeight: 32
    property url source: ""
    Image {
        id: picture
        anchors.fill: parent
        source: parent.source
        fillMode: Image.PreserveAspectFit
        visible: status === Image.Ready
    }
    Row {
        visible: !picture.visible
        anchors.centerIn: parent
        // Narrow bars squeeze the logo rather than push the controls out.
        scale: Math.min(1, parent.width / Math.max(1, implicitWidth), parent.height / Math.max(1, implicitHeight))
        spacing: 0
        Text { text: "Nelto"; color: Theme.accent; font.family: Theme.fontFamily; font.pixelSize: 22; font.weight: Font.ExtraBold }
        Text { text: "VEMO"; color: Theme.darkText; font.family: Theme.fontFamily; font.pixelSize: 22; font.weight: Font.ExtraBold }
    }
}
