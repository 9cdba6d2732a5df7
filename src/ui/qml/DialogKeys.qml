import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The keyboard of a yes/no dialog on desktop systems. While the dialog is open it holds the
// focus, so that no key reaches the screen beneath it (the order grid would take Tab, Enter and
// the typed characters); Enter answers yes, Escape no, and the focus goes back where it was once
// the dialog has closed. Put it inside the dialog's content; taps and clicks stay with the buttons.
Item {
    id: keys
    property Popup dialog: null
    readonly property bool active: Device.desktopSystem && dialog !== null

    signal accepted()
    signal rejected()

    focus: active
    Binding {
        target: keys.dialog
        property: "focus"
        value: true
        when: keys.active
    }

    Keys.enabled: active
    Keys.onPressed: (event) => {
        switch (event.key) {
        case Qt.Key_Return:
        case Qt.Key_Enter:
            event.accepted = true
            if (!event.isAutoRepeat && !(event.modifiers & Qt.ShiftModifier))
                keys.accepted()
            break
        case Qt.Key_Escape:
            event.accepted = true
            if (!event.isAutoRepeat)
                keys.rejected()
            break
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            // A question has nothing to move between; the screen beneath keeps its cursor.
            event.accepted = true
            break
        }
    }

    FocusReturn { popup: keys.dialog }
}
