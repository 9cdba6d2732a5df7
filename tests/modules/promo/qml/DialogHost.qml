import QtQuick
import NeltoPos.Ui

// The window's part of the navigator for the cases: dialogs pushed as routes are built and opened
// here, closed with their route, and a dialog closed by itself answers its route (as the app's
// window does). Pages are only counted.
Item {
    id: host
    anchors.fill: parent
    property var entries: []
    readonly property var dialogs: entries.filter(e => e.popup).map(e => e.popup)
    readonly property var topDialog: dialogs.length > 0 ? dialogs[dialogs.length - 1] : null

    function clear() {
        for (const e of entries)
            if (e.popup) { e.gone = true; e.popup.close(); e.popup.destroy() }
        entries = []
    }
    Connections {
        target: Navigator
        function onPagePushed(page, properties, name, dialog, id) {
            if (!dialog) {
                host.entries = host.entries.concat([{ id: id, popup: null }])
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
            popup.closed.connect(function() { if (!entry.gone) Navigator.answer(entry.id) })
            host.entries = host.entries.concat([entry])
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
