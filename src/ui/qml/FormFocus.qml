pragma Singleton
import QtQuick

// The forms' focus move: the current field lets go of the focus first, then the next one takes it.
// Kit fields are given as themselves; their editor (`field`) is the item that holds the focus.
QtObject {
    function editorOf(item) {
        return item && item.field ? item.field : item
    }

    function handleChangeFocusField(current, next) {
        const from = editorOf(current)
        if (from)
            from.focus = false
        const to = editorOf(next)
        if (to)
            to.forceActiveFocus()
    }
}
