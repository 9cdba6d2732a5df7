import QtQuick
import NeltoPos.Ui

// The window's dialog host as the application has it: a dialog route's page is built and opened
// over the pages; a dialog closed by itself answers its route, a route closed by the navigator
// closes its dialog; the kit's questions answer with their buttons.
Item {
    id: host
    property var routes: []
    // Drops every dialog left open (the navigator's reset pops nothing).
    function clear() {
        for (const entry of routes) {
            if (entry.popup) {
                entry.gone = true
                entry.popup.close()
                entry.popup.destroy()
            }
        }
        routes = []
    }
    function topDialog() {
        for (let i = routes.length - 1; i >= 0; --i)
            if (routes[i].popup)
                return routes[i].popup
        return null
    }
    Connections {
        target: Navigator
        function onPagePushed(page, properties, name, dialog, id) {
            const entry = { id: id, popup: null, gone: false, hidden: false }
            if (dialog) {
                const popup = Qt.createComponent(page).createObject(host, properties)
                entry.popup = popup
                popup.closed.connect(() => { if (!entry.gone && !entry.hidden) Navigator.answer(entry.id) })
                if (popup.confirm !== undefined)
                    popup.confirm.connect(() => Navigator.answer(entry.id, true))
                if (popup.cancel !== undefined && typeof popup.cancel.connect === "function")
                    popup.cancel.connect(() => Navigator.answer(entry.id, false))
                popup.open()
            }
            host.routes = host.routes.concat([entry])
        }
        function onPagesPopped(count) {
            const left = host.routes.slice()
            for (let i = 0; i < count && left.length > 0; ++i) {
                const entry = left.pop()
                if (entry.popup) {
                    entry.gone = true
                    entry.popup.close()
                    entry.popup.destroy()
                }
            }
            host.routes = left
        }
    }
}
