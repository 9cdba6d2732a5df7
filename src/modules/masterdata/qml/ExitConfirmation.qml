import QtQuick
import NeltoPos.Ui

// The exit question over the master-data menu; "exit" is its answer when confirmed.
Item {
    id: root
    property var screen: null
    property alias title: alert.title
    property alias message: alert.message
    property alias cancelText: alert.cancelText
    property alias confirmText: alert.confirmText
    anchors.fill: parent

    ModalAlertGlobal {
        id: alert
        objectName: "exitConfirmation"
        onCancel: root.screen.answerExit(false)
        onConfirm: root.screen.answerExit(true)
    }
    // Opens once the page is in a window (a page is created before it is placed).
    readonly property bool placed: Window.window !== null
    onPlacedChanged: if (placed) Qt.callLater(alert.open)
    Component.onCompleted: if (placed) alert.open()
}
