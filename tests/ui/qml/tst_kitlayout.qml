import QtQuick
import QtTest
import NeltoPos.Ui

// Layout faults seen in the kit's pictures: the transaction bar's logo moving with the sync and
// connection states or shrinking to a speck, and a swiped row hiding which row it is.
Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: barComponent
        AppBarTransaction { title: "Cashier"; appVersion: "1.0.0"; buildNumber: "42"; buildLabel: "b1" }
    }

    Component {
        id: rowComponent
        SliderItem {
            width: 400
            hasDelete: true
            hasEdit: true
            content: Component { Item { implicitHeight: 56; Text { objectName: "rowName"; x: 16; text: "Ayu Lestari" } } }
        }
    }

    TestCase {
        name: "KitLayout"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i) {
                const f = findNamed(kids[i], name)
                if (f) return f
            }
            return null
        }

        // Phone rows run on a phone-sized window, whose bar has the phone title size.
        function init() { Device.setWindowSize(1280, 800) }
        function cleanup() { Device.setWindowSize(1280, 800) }

        function logoOf(props, width) {
            if (width < 600)
                Device.setWindowSize(width, 844)
            const bar = createTemporaryObject(barComponent, root, Object.assign({ width: width }, props))
            waitForRendering(bar)
            return findNamed(bar, "appBarLogo")
        }

        function test_logoStays_data() {
            return [
                { tag: "phone, offline and online", width: 390, states: [
                    { desktop: false, online: false }, { desktop: false, online: true },
                    { desktop: false, online: true, isSyncing: true }] },
                { tag: "desktop, syncing, completed, failed", width: 1280, states: [
                    { desktop: true, downloadRunning: true, isSyncing: true, syncFraction: "0.42" },
                    { desktop: true, downloadRunning: true, isSyncing: true, syncFraction: "1.00" },
                    { desktop: true, downloadDone: true }, { desktop: true, downloadDone: false }] }
            ]
        }

        function test_logoStays(row) {
            const first = logoOf(row.states[0], row.width)
            verify(first.visible)
            const x = first.mapToItem(root, 0, 0).x
            const w = first.width
            for (let i = 1; i < row.states.length; ++i) {
                const logo = logoOf(row.states[i], row.width)
                compare(logo.mapToItem(root, 0, 0).x, x, "state " + i)
                compare(logo.width, w, "state " + i)
            }
        }

        function test_logoGivesWay_data() {
            return [
                { tag: "tablet", width: 1280, shown: true },
                { tag: "phone", width: 390, shown: true },
                { tag: "narrow phone", width: 340, shown: false }
            ]
        }

        function test_logoGivesWay(row) {
            const logo = logoOf({ desktop: false, online: false }, row.width)
            compare(logo.visible, row.shown)
            if (row.shown) {
                verify(logo.width >= 131 / 2, "logo " + logo.width + " wide")
                verify(logo.width <= 131)
            }
        }

        function test_swipedRowKeepsItsName() {
            const row = createTemporaryObject(rowComponent, root)
            row.swipe.open()
            const pane = findNamed(row, "swipePane")
            tryCompare(pane, "x", row.width / 2)
            const name = findNamed(row, "rowName")
            const at = name.mapToItem(row, 0, 0)
            verify(at.x >= 0 && at.x + name.implicitWidth <= pane.x, "name at " + at.x)
        }
    }
}
