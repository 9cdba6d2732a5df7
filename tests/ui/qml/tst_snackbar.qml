import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// The message bars appear when raised and leave after their time.
Item {
    id: root
    width: 800
    height: 600

    SnackbarHost { id: host; anchors.fill: parent }

    TestCase {
        name: "Snackbar"
        when: windowShown

        function init() { Snackbar.reset() }

        function test_warningAppearsAndLeaves() {
            Snackbar.warning("Printer not detected", 300)
            const bar = host.bottomBar
            verify(bar !== null)
            tryVerify(() => bar.visible && bar.Window.window !== null)
            compare(Find.named(bar, "snackbarBottomText").text, "Printer not detected")
            compare(bar.color, Qt.color("#F7B731"))
            tryVerify(() => !bar.shown, 10000)
        }

        function test_actionButtonRunsAndCloses() {
            let runs = 0
            Snackbar.warning("Saved offline", 5000, "RETRY", function () { runs++ })
            const bar = host.bottomBar
            const action = Find.named(bar, "snackbarAction")
            tryVerify(() => action.visible)
            waitForRendering(root)
            mouseClick(action)
            compare(runs, 1)
            tryVerify(() => !bar.shown)
        }

        function test_successAtTopWhileWarningAtBottom() {
            Snackbar.warning("no_connection", 5000)
            Snackbar.success("Saved", 5000)
            const top = host.topBar
            const bottom = host.bottomBar
            tryVerify(() => top.shown && bottom.shown)
            compare(top.color, Qt.color("#20BF6B"))
        }
    }
}
