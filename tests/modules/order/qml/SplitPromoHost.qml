import QtQuick
import NeltoPos.Ui

// The window's part of the navigator for the cases: dialogs pushed as routes are built and opened
// here, closed with their route, and a dialog closed by itself answers its route (as the app's
// window does). Pages are only counted. `events` lists "open <name>" and "close <name>" in order.
Item {
    id: host
    anchors.fill: parent
    property var entries: []
    property var events: []
    readonly property var dialogs: entries.filter(e => e.popup).map(e => e.popup)
    readonly property var topDialog: dialogs.length > 0 ? dialogs[dialogs.length - 1] : null

    function clear() {
        for (const e of entries)
            if (e.popup) { e.gone = true; e.popup.close(); e.popup.destroy() }
        entries = []
        events = []
    }
    function nameOf(popup) {
        return popup.objectName !== "" ? popup.objectName : (popup.title !== undefined ? popup.title : "dialog")
    }
    Connections {
        target: Navigator
        function onPagePushed(page, properties, name, dialog, id) {
            if (!dialog) {
                host.entries = host.entries.concat([{ id: id, popup: null }])
                host.events = host.events.concat(["page " + name])
                return
            }
            const component = Qt.createComponent(page)
            const popup = component.status === Component.Ready ? component.createObject(host, properties) : null
            if (!popup) {
                console.warn("dialog not built:", page, component.errorString())
                Navigator.pageFailed(id)
                return
            }
            const entry = { id: id, popup: popup, gone: false }
            popup.closed.connect(function() {
                host.events = host.events.concat(["close " + host.nameOf(popup)])
                if (!entry.gone)
                    Navigator.answer(entry.id)
            })
            if (popup.confirm !== undefined)
                popup.confirm.connect(function() { Navigator.answer(entry.id, true) })
            if (popup.cancel !== undefined)
                popup.cancel.connect(function() { Navigator.answer(entry.id, false) })
            host.entries = host.entries.concat([entry])
            host.events = host.events.concat(["open " + host.nameOf(popup)])
            popup.open()
        }
        function onPagesPopped(count) {
            const kept = host.entries.slice(0, Math.max(0, host.entries.length - count))
            for (const e of host.entries.slice(kept.length))
                if (e.popup) { e.gone = true; e.popup.close() }
            host.entries = kept
        }
    }
}
