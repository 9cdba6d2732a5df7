import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// On desktop systems the keys go back where they went before a popup opened: the item that had
// the focus then takes it again once the popup has closed, unless the focus has moved on in the
// meantime (to a page the popup's answer opened). Put it inside the popup's content.
Item {
    id: keep
    property Popup popup: null
    readonly property bool active: Device.desktopSystem && popup !== null
    // What had the focus when the popup opened.
    property Item before: null

    visible: false

    function windowOf() {
        return popup && popup.parent ? popup.parent.Window.window : null
    }
    function insidePopup(item) {
        const box = popup && popup.contentItem ? popup.contentItem.parent : null
        for (let p = item; p; p = p.parent)
            if (p === box)
                return true
        return false
    }

    Connections {
        target: keep.popup
        function onAboutToShow() {
            const w = keep.windowOf()
            const now = w ? w.activeFocusItem : null
            keep.before = keep.active && now && now !== w.contentItem && !keep.insidePopup(now) ? now : null
        }
        function onClosed() {
            const item = keep.before
            keep.before = null
            const w = keep.windowOf()
            if (!keep.active || !item || !w || !item.visible || !item.enabled)
                return
            const now = w.activeFocusItem
            if (now && now !== w.contentItem && !keep.insidePopup(now))
                return
            item.forceActiveFocus()
        }
    }
}
