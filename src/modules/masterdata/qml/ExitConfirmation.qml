import QtQuick
import NeltoPos.Ui

// The exit question over the master-data menu; "exit" is its answer when confirmed.
ModalAlertGlobal {
    id: dialog
    property var screen: null
    Component.onCompleted: open()
    onCancel: screen.answerExit(false)
    onConfirm: screen.answerExit(true)
}
