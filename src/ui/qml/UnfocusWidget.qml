import QtQuick

// A tap on empty space ends editing (removes the keyboard focus); `tapAction` replaces that.
Item {
    id: root
    default property alias content: holder.data
    property var tapAction: null

    function unfocus() {
        const w = root.Window.window
        if (w && w.contentItem)
            w.contentItem.forceActiveFocus()
        Qt.inputMethod.hide()
    }

    MouseArea {
        anchors.fill: parent
        // The pointer keeps the shape the views under it give.
        cursorShape: undefined
        onClicked: {
            if (typeof root.tapAction === "function")
                root.tapAction()
            else
                root.unfocus()
        }
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
