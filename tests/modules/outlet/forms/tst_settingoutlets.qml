import QtQuick
import QtTest
import NeltoPos.Ui
import NeltoPos.Outlet
import "../../../ui/qml/finder.js" as Find

// The settings' outlet page: a burst of typing searches once, a tap opens the detail, and the add
// button hides offline and moves out of view while a list scrolls.
Item {
    id: root
    width: 1280
    height: 800

    // Stands in for the outlet controller: records the list reads.
    QtObject {
        id: fake
        property var loads: []
        property bool isOnline: true
        property var outlets: ({ results: [] })
        property var chosenNames: ""
        property int rowCount: 0
        property bool isLoading: false
        property bool isLoadingMore: false
        function load(perPage, search) { loads = loads.concat([[perPage, search]]) }
        function canLoadMore() { return false }
        function askMore() {}
        function outletAt(i) { return ({}) }
    }

    Component { id: pageComponent; SettingOutletsView { anchors.fill: parent; controller: fake; scrollState: null } }
    SignalSpy { id: chosen; signalName: "outletChosen" }

    TestCase {
        name: "SettingOutlets"
        when: windowShown

        function init() {
            fake.loads = []
            fake.isOnline = true
        }

        function test_burstSearchesOnce() {
            const page = createTemporaryObject(pageComponent, root)
            const before = fake.loads.length
            page.handleSearch("a")
            page.handleSearch("ab")
            page.handleSearch("abc")
            tryVerify(() => fake.loads.length > before, 10000)
            wait(600)
            compare(fake.loads.slice(before), [[10, "abc"]])
        }

        function test_addButton_data() {
            return [
                { tag: "online", online: true, scrolling: false, visible: true, down: false },
                { tag: "scrolling", online: true, scrolling: true, visible: true, down: true },
                { tag: "offline", online: false, scrolling: false, visible: false, down: false }
            ]
        }
        function test_addButton(data) {
            fake.isOnline = data.online
            const page = createTemporaryObject(pageComponent, root, { scrolling: data.scrolling })
            const button = Find.named(page, "addOutletButton")
            tryCompare(button, "visible", data.visible)
            if (data.visible)
                tryVerify(() => (button.y > page.height - 20) === data.down)
        }

        function test_tapOpensDetail() {
            const page = createTemporaryObject(pageComponent, root)
            chosen.target = page
            chosen.clear()
            const list = Find.named(page, "settingOutletsList")
            list.pressItem({ id: "o-a", name: "A" })
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0].id, "o-a")
        }
    }
}
