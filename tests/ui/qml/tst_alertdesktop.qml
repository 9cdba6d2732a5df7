import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// The order screen's alert answers Enter and Escape in the tablet layout.
Item {
    id: root
    width: 1280
    height: 800

    ModalAlertGlobalDesktop {
        id: alert
        title: "Close the cashier?"
        message: "The shift report will be printed."
        cancelText: "Cancel"
        confirmText: "Close"
        property int cancels: 0
        property int confirms: 0
        onCancel: { cancels++; close() }
        onConfirm: { confirms++; close() }
    }

    ModalAlertGlobal {
        id: plainAlert
        title: "Sign out?"
        message: ""
        type: "danger"
        cancelText: "Cancel"
        confirmText: "Sign out"
        property int cancels: 0
        property int confirms: 0
        onCancel: cancels++
        onConfirm: confirms++
    }

    TestCase {
        name: "ModalAlertGlobal"
        when: windowShown

        // Back (Escape) leaves the dialog open; a busy confirm ignores taps; tablet buttons stay blue.
        function test_backRefusedAndBusyConfirm() {
            Device.setWindowSize(1280, 800)
            plainAlert.open()
            tryVerify(() => plainAlert.opened)
            waitForRendering(root)
            keyClick(Qt.Key_Escape)
            verify(plainAlert.opened)
            compare(plainAlert.cancels, 0)
            compare(Find.shown(plainAlert.contentItem, "alertTitle").color, Qt.color("#EB3B5A"))
            verify(!Find.shown(plainAlert.contentItem, "alertMessage")) // an empty message is left out
            const confirm = Find.shown(plainAlert.contentItem, "alertConfirm")
            compare(confirm.color, Qt.color("#2D98DA"))
            plainAlert.isLoading = true
            mouseClick(confirm)
            compare(plainAlert.confirms, 0)
            plainAlert.isLoading = false
            mouseClick(confirm)
            compare(plainAlert.confirms, 1)
            plainAlert.close()
            tryVerify(() => !plainAlert.visible)
        }

        // On a phone the stacked buttons follow the danger type.
        function test_phoneLayoutIsRed() {
            Device.setWindowSize(390, 844)
            plainAlert.open()
            tryVerify(() => plainAlert.opened)
            const confirm = Find.shown(plainAlert.contentItem, "alertConfirmStacked")
            verify(confirm !== null)
            compare(confirm.color, Qt.color("#EB3B5A"))
            plainAlert.close()
            tryVerify(() => !plainAlert.visible)
            Device.setWindowSize(1280, 800)
        }
    }

    TestCase {
        name: "ModalAlertGlobalDesktop"
        when: windowShown

        function init() {
            Device.setWindowSize(1280, 800) // shorter side 800: the tablet layout
            alert.cancels = 0
            alert.confirms = 0
        }

        function openAndWait() {
            alert.open()
            tryVerify(() => alert.opened)
            waitForRendering(root)
        }

        function test_enterConfirms() {
            openAndWait()
            keyClick(Qt.Key_Return)
            compare(alert.confirms, 1)
            compare(alert.cancels, 0)
            tryVerify(() => !alert.visible)
        }

        function test_escapeCancels() {
            openAndWait()
            keyClick(Qt.Key_Escape)
            compare(alert.cancels, 1)
            compare(alert.confirms, 0)
            tryVerify(() => !alert.visible) // the caller closed it; Escape alone does not
        }

        function test_shiftEnterDoesNothing() {
            openAndWait()
            keyPress(Qt.Key_Shift)
            keyClick(Qt.Key_Return, Qt.ShiftModifier)
            keyRelease(Qt.Key_Shift)
            compare(alert.confirms, 0)
            verify(alert.opened)
            alert.close()
            tryVerify(() => !alert.visible)
        }

        // Closed, the dialog's shortcuts are not shown and do not fire.
        function test_closedDialogIgnoresKeys() {
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Escape)
            compare(alert.confirms, 0)
            compare(alert.cancels, 0)
        }
    }
}
