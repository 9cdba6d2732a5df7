import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

ApplicationWindow {
    id: root
    title: "NeltoVEMO"
    minimumWidth: 600
    minimumHeight: 600
    width: 1280
    height: 800
    // Shown by the shell: maximised on desktop systems.
    visible: false
    color: "#FFFFFF"
    font.family: Theme.fontFamily

    Component.onCompleted: Device.attach(root)

    // Only the "exit" button of the guard ends the program.
    onClosing: (close) => {
        close.accepted = false
        exitDialog.open()
    }

    Item {
        anchors.fill: parent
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

    ModalAlertGlobalDesktop {
        id: exitDialog
        objectName: "exitDialog"
        title: Tr.t("exit_confirmation")
        message: ""
        cancelText: Tr.t("stay_on_page")
        confirmText: Tr.t("exit")
        onCancel: exitDialog.close()
        onConfirm: application.exitApplication()
    }

    SnackbarHost { anchors.fill: parent }
}
