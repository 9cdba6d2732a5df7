import QtQuick

// Keeps its one child clear of the on-screen keyboard: padded at the bottom by the space the
// system takes there, the change animated over 300 ms.
Item {
    id: padding
    default property alias content: holder.data
    readonly property real systemBottom: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    property real bottomPadding: systemBottom
    Behavior on bottomPadding { NumberAnimation { duration: 300 } }

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height + bottomPadding

    Item {
        id: holder
        anchors.fill: parent
        anchors.bottomMargin: padding.bottomPadding
    }
}
