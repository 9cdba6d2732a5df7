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

    // The pages of the navigator's stack, bottom first, as {id, dialog, popup}; pages are in the
    // StackView in the same order, dialogs are popups over them.
    property var entries: []
    property var pending: []

    function enqueue(op) {
        pending.push(op)
        Qt.callLater(flush)
    }

    // Runs the navigator's changes in order; a push followed by the removal of the routes below
    // it becomes one replace, so the pages under the new one go without showing.
    function flush() {
        const ops = pending
        pending = []
        for (let i = 0; i < ops.length; ++i) {
            const op = ops[i]
            const next = ops[i + 1]
            if (op.op === "push" && !op.dialog && next && next.op === "removeBelow") {
                pushOver(op, next.count)
                ++i
            } else if (op.op === "push") {
                pushOver(op, 0)
            } else if (op.op === "pop") {
                popEntries(op.count)
            } else if (op.op === "replace") {
                replaceTop(op)
            } else if (op.op === "removeBelow") {
                removeBelow(op.count)
            }
        }
    }

    // Takes count entries off the top of the mirror (skipping none), closing their dialogs;
    // returns how many of them were pages.
    function takeEntries(count, keepTop) {
        let pages = 0
        const top = keepTop ? entries.pop() : null
        for (let n = 0; n < count && entries.length > 0; ++n) {
            const e = entries.pop()
            if (e.dialog) {
                e.gone = true
                e.popup.close()
                e.popup.destroy(transitionMs)
            } else {
                ++pages
            }
        }
        if (top)
            entries.push(top)
        return pages
    }

    function popPages(pages) {
        if (pages <= 0)
            return
        if (pages >= stack.depth)
            stack.clear()
        else
            stack.pop(stack.get(stack.depth - pages - 1))
    }

    function pushOver(op, removeCount) {
        if (op.dialog) {
            openDialog(op)
            return
        }
        const component = pageComponent(op)
        if (!component)
            return
        const pages = takeEntries(removeCount, false)
        hideDialogs()
        let item
        // replace() replaces its target too: the target is the lowest page that goes.
        if (pages > 0)
            item = stack.replace(pages >= stack.depth ? null : stack.get(stack.depth - pages), component, op.properties)
        else
            item = stack.push(component, op.properties)
        if (!item) {
            Navigator.pageFailed(op.id)
            return
        }
        entries.push({ id: op.id, dialog: false, page: op.page, properties: op.properties })
    }

    // The page's component, or null (and the route dropped) when it cannot be built.
    function pageComponent(op) {
        const component = Qt.createComponent(op.page)
        if (component.status === Component.Ready)
            return component
        console.warn("page not built:", op.page, component.errorString())
        Navigator.pageFailed(op.id)
        return null
    }

    function openDialog(op) {
        const component = Qt.createComponent(op.page)
        const popup = component.status === Component.Ready ? component.createObject(root.contentItem, op.properties) : null
        if (!popup) {
            console.warn("dialog not built:", op.page, component.errorString())
            Navigator.pageFailed(op.id)
            return
        }
        const entry = { id: op.id, dialog: true, popup: popup, gone: false, hidden: false }
        // Closed by the user (Escape, a tap beside it): the route closes too, without a value.
        popup.closed.connect(function() {
            if (!entry.gone && !entry.hidden)
                Navigator.answer(entry.id)
        })
        // A question (the kit's alerts) answers with its buttons: confirm true, cancel false. A
        // dialog that closed itself in its own handler has answered already.
        // Only signals of those names: a dialog may have a cancel() function of its own, which
        // takes no connection.
        function answerOn(member, value) {
            if (popup[member] === undefined)
                return
            try {
                popup[member].connect(function() { Navigator.answer(entry.id, value) })
            } catch (notASignal) {
            }
        }
        answerOn("confirm", true)
        answerOn("cancel", false)
        entries.push(entry)
        popup.open()
    }

    function popEntries(count) {
        popPages(takeEntries(count, false))
        // Dialogs that a page was pushed over show again once it is gone.
        for (let i = entries.length - 1; i >= 0 && entries[i].dialog; --i) {
            if (entries[i].hidden) {
                entries[i].hidden = false
                entries[i].popup.open()
            }
        }
    }

    // A page pushed over open dialogs covers them until it closes.
    function hideDialogs() {
        for (let i = entries.length - 1; i >= 0 && entries[i].dialog; --i) {
            if (!entries[i].hidden) {
                entries[i].hidden = true
                entries[i].popup.close()
            }
        }
    }

    function replaceTop(op) {
        const component = pageComponent(op)
        const top = entries.length > 0 ? entries[entries.length - 1] : null
        let item
        if (top && top.dialog) {
            takeEntries(1, false)
            item = component ? stack.push(component, op.properties) : null
        } else {
            if (top)
                entries.pop()
            if (!component)
                popPages(1) // the replaced page is gone from the navigator already
            else
                item = stack.depth > 0 ? stack.replace(component, op.properties) : stack.push(component, op.properties)
        }
        if (!component)
            return
        if (!item) {
            Navigator.pageFailed(op.id)
            return
        }
        entries.push({ id: op.id, dialog: false, page: op.page, properties: op.properties })
    }

    // Pages below the top go (a removal apart from its push): the top page is built again over
    // what stays.
    function removeBelow(count) {
        const pages = takeEntries(count, true)
        const top = entries[entries.length - 1]
        if (pages <= 0 || !top || top.dialog)
            return
        const target = pages + 1 >= stack.depth ? null : stack.get(stack.depth - pages - 1)
        stack.replace(target, top.page, top.properties, StackView.Immediate)
    }

    Connections {
        target: Navigator
        function onPagePushed(page, properties, name, dialog, id) {
            root.enqueue({ op: "push", page: page, properties: properties, name: name, dialog: dialog, id: id })
        }
        function onPagesPopped(count) { root.enqueue({ op: "pop", count: count }) }
        function onPageReplaced(page, properties, name, id) {
            root.enqueue({ op: "replace", page: page, properties: properties, name: name, id: id })
        }
        function onPagesRemovedBelowTop(count) { root.enqueue({ op: "removeBelow", count: count }) }
    }

    StackView {
        id: stack
        objectName: "pageStack"
        anchors.fill: parent
        focus: true

        // The shell's page transition: the new page rises and fades in over 300 ms.
        pushEnter: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: transitionMs; easing.type: Easing.OutCubic }
                NumberAnimation { property: "y"; from: stack.height * 0.08; to: 0; duration: transitionMs; easing.type: Easing.OutCubic }
            }
        }
        pushExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 1; duration: transitionMs }
        }
        popEnter: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 1; duration: transitionMs }
        }
        popExit: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: transitionMs; easing.type: Easing.InCubic }
                NumberAnimation { property: "y"; from: 0; to: stack.height * 0.08; duration: transitionMs; easing.type: Easing.InCubic }
            }
        }
        replaceEnter: pushEnter
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: transitionMs }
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
