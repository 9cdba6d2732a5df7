import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// The list reports every change of its search field; the screen's debounce reads once.
Item {
    id: root
    width: 800
    height: 600

    ContainerList {
        id: list
        anchors.fill: parent
        itemCount: 0
        property var changes: []
        property var reads: []
        onSearch: (t) => { changes.push(t); debounce.run(t) }
    }
    Debounce {
        id: debounce
        interval: 200
        onTriggered: (t) => list.reads.push(t)
    }

    TestCase {
        name: "SearchDebounce"
        when: windowShown

        function init() { list.changes = []; list.reads = []; list.searchText = "" }

        function test_typingReadsOnceAfterThePause() {
            const field = Find.named(list, "inputField")
            mouseClick(field)
            keyClick(Qt.Key_K)
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_P)
            compare(list.changes, ["K", "Ko", "Kop"]) // words start with a capital
            compare(list.reads, [])
            verify(debounce.pending)
            tryCompare(list, "reads", ["Kop"], 2000)
        }

        function test_clearButtonReportsEmpty() {
            const field = Find.named(list, "inputField")
            mouseClick(field)
            keyClick(Qt.Key_A)
            const clear = Find.named(list, "searchClear")
            tryVerify(() => clear.visible)
            mouseClick(clear)
            compare(list.changes[list.changes.length - 1], "")
            compare(list.searchText, "")
        }
    }
}
