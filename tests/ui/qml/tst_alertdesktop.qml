import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// The order screen's alert answers Enter and Escape in the tablet layout; on desktop systems both
// alerts hold the keys while open, answer Enter and Escape and give the focus back.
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

        function cleanup() { Device.desktopSystem = true }

        // Back (Escape on a touch system) leaves the dialog open; a busy confirm ignores taps;
        // tablet buttons stay blue.
        function test_backRefusedAndBusyConfirm() {
            Device.desktopSystem = false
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
    // The field that had the keys before a question opened (a screen's grid or search box).
    TextInput { id: outside; width: 200; height: 30 }
    Component {
        id: desktopQuestion
        ModalAlertGlobalDesktop {
            title: "Clear All"
            cancelText: "Cancel"
            confirmText: "Clear"
            property int cancels: 0
            property int confirms: 0
            onCancel: { cancels++; close() }
            onConfirm: { confirms++; close() }
        }
    }
    Component {
        id: plainQuestion
        ModalAlertGlobal {
            title: "Delete table"
            type: "danger"
            cancelText: "Cancel"
            confirmText: "Delete"
            property int cancels: 0
            property int confirms: 0
            onCancel: { cancels++; close() }
            onConfirm: { confirms++; close() }
        }
    }

    TestCase {
        name: "QuestionKeys"
        when: windowShown

        function cleanup() {
            Device.desktopSystem = true
            Device.setWindowSize(1280, 800)
            outside.text = ""
        }

        // Keys sent one after another without a pause, as a cashier types them: Tab and a
        // character while the question is open do not reach the field beneath, the answer key
        // answers once, and the field has the keys again. On a touch system the dialog is left as
        // it was (its tablet layout's shortcuts aside).
        function test_answerByKeys_data() {
            return [
                { tag: "desktop alert, stacked, Enter", kind: desktopQuestion, w: 1920, h: 1080, key: Qt.Key_Return, confirms: 1, cancels: 0 },
                { tag: "desktop alert, stacked, keypad Enter", kind: desktopQuestion, w: 1920, h: 1080, key: Qt.Key_Enter, confirms: 1, cancels: 0 },
                { tag: "desktop alert, stacked, Escape", kind: desktopQuestion, w: 1920, h: 1080, key: Qt.Key_Escape, confirms: 0, cancels: 1 },
                { tag: "desktop alert, tablet layout, Enter", kind: desktopQuestion, w: 1280, h: 800, key: Qt.Key_Return, confirms: 1, cancels: 0 },
                { tag: "desktop alert, tablet layout, Escape", kind: desktopQuestion, w: 1280, h: 800, key: Qt.Key_Escape, confirms: 0, cancels: 1 },
                { tag: "plain alert, Enter", kind: plainQuestion, w: 1920, h: 1080, key: Qt.Key_Return, confirms: 1, cancels: 0 },
                { tag: "plain alert, Escape", kind: plainQuestion, w: 1920, h: 1080, key: Qt.Key_Escape, confirms: 0, cancels: 1 },
                { tag: "touch system, stacked", kind: desktopQuestion, w: 1920, h: 1080, key: Qt.Key_Return, confirms: 0, cancels: 0, touch: true },
            ]
        }
        function test_answerByKeys(data) {
            Device.desktopSystem = !data.touch
            Device.setWindowSize(data.w, data.h)
            const question = createTemporaryObject(data.kind, root)
            outside.forceActiveFocus()
            verify(outside.activeFocus)
            question.open()
            keyClick(Qt.Key_Tab)
            keyClick("x")
            keyClick(data.key)
            compare(question.confirms, data.confirms)
            compare(question.cancels, data.cancels)
            if (data.touch) {
                verify(question.opened)
                question.close()
                tryVerify(() => !question.visible)
                return
            }
            compare(outside.text, "")
            tryVerify(() => !question.visible)
            verify(outside.activeFocus)
        }
    }
}
