import QtQuick
import QtTest
import "finder.js" as Find
import NeltoPos.Ui

// The list's rows from an item model: a further page builds only its own rows and a removed row
// takes only itself away.
Item {
    id: root
    width: 800
    height: 600

    ListModel { id: rows }
    function fill(from, to) {
        for (let i = from; i < to; ++i)
            rows.append({ name: "Row " + i })
    }

    Component {
        id: listComponent
        ContainerList {
            anchors.fill: parent
            showSearch: false
            itemCount: rows.count
            rowModel: rows
            hasDelete: true
            rowDelegate: Component {
                Item {
                    implicitHeight: 56
                    Text { text: { const r = index >= 0 && index < rows.count ? rows.get(index) : null; return r ? r.name : "" } }
                }
            }
        }
    }

    // Rows of two heights, as entries with and without variants; the view only guesses where the
    // rows out of sight lie.
    ListModel { id: tallAndShort }
    Component {
        id: mixedComponent
        ContainerList {
            anchors.fill: parent
            showSearch: false
            itemCount: tallAndShort.count
            rowModel: tallAndShort
            rowDelegate: Component { Item { implicitHeight: index % 5 === 0 ? 169 : 56 } }
            // Pages of 20 as the rows near their end.
            onLoadMore: {
                for (let i = 0; i < 20 && tallAndShort.count < 600; ++i)
                    tallAndShort.append({ n: tallAndShort.count })
            }
        }
    }

    TestCase {
        name: "ContainerListRows"
        when: windowShown

        function init() {
            rows.clear()
            fill(0, 10)
        }

        function open(properties) {
            const list = createTemporaryObject(listComponent, root, properties || {})
            waitForRendering(list)
            tryVerify(() => Find.shown(list, "row0") !== null)
            return list
        }

        function test_furtherPageBuildsOnlyItsRows() {
            const list = open()
            const first = Find.shown(list, "row0")
            fill(10, 20)
            const view = Find.named(list, "listRows")
            tryCompare(view, "count", 20)
            compare(Find.shown(list, "row0"), first)
            // The load-more area moves under the new last row.
            view.positionViewAtEnd()
            tryVerify(() => Find.shown(list, "row19") !== null)
            verify(Find.shown(Find.shown(list, "row19").parent, "loadMoreArea") !== null)
        }

        // Scrolled page by page to its end and left there, the list comes to rest: nothing goes on
        // moving (and redrawing the window) after the rows stopped.
        function test_scrolledListComesToRest() {
            tallAndShort.clear()
            for (let i = 0; i < 20; ++i)
                tallAndShort.append({ n: i })
            const list = createTemporaryObject(mixedComponent, root)
            const view = Find.named(list, "listRows")
            tryCompare(view, "count", 20)
            for (let step = 0; step < 2000 && !(view.atYEnd && tallAndShort.count === 600); ++step) {
                view.contentY = Math.min(view.contentY + view.height / 2, view.originY + view.contentHeight - view.height)
                wait(0)
            }
            verify(view.atYEnd)
            tryVerify(() => !TestAnimations.running(), 3000, "an animation still runs after the rows stopped")
        }

        function test_removedRowTakesOnlyItself() {
            const list = open()
            const second = Find.shown(list, "row1")
            rows.remove(0)
            const view = Find.named(list, "listRows")
            tryCompare(view, "count", 9)
            // The row shown second is shown first now, built once.
            compare(Find.shown(list, "row0"), second)
        }
    }
}
