import QtQuick
import NeltoPos.Ui

// A flat text button in the primary colour.
Item {
    id: root
    property string text
    property color color: Theme.primary
    signal clicked()
    implicitWidth: label.implicitWidth + 24
    implicitHeight: 40
    Rectangle { anchors.fill: parent; radius: 4; color: Theme.primary; opacity: area.pressed ? 0.12 : 0 }
    CustomText { id: label; anchors.centerIn: parent; text: root.text; color: root.color; weight: Font.DemiBold; size: 14; wrapMode: Text.NoWrap }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.clicked() }
}
