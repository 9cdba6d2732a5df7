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
    // What had the focus when the popup opened, and the items around it that held the active
    // focus with it (its focus scopes), innermost first: when the item itself is gone by the time
    // the popup closes (a grid cell's editor), the nearest of them still there takes the focus.
    property Item before: null
    property var scopes: []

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
            const around = []
            for (let p = keep.before ? keep.before.parent : null; p && p !== w.contentItem; p = p.parent)
                if (p.activeFocus)
                    around.push(p)
            keep.scopes = around
        }
        function onClosed() {
            let item = keep.before && keep.before.visible && keep.before.enabled ? keep.before : null
            for (let i = 0; !item && i < keep.scopes.length; ++i) {
                const scope = keep.scopes[i]
                if (scope && scope.visible && scope.enabled)
                    item = scope
            }
            keep.before = null
            keep.scopes = []
            const w = keep.windowOf()
            if (!keep.active || !item || !w)
                return
            const now = w.activeFocusItem
            if (now && now !== w.contentItem && !keep.insidePopup(now))
                return
            item.forceActiveFocus()
        }
    }
}
