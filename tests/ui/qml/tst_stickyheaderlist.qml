import QtQuick
import QtTest
import NeltoPos.Ui

// The grouped list's pinned heading names the group of the rows at the top as they scroll, from
// groups of rows or from an item model of rows, and again after the rows are replaced.
Item {
    id: root
    width: 600
    height: 400

    readonly property int groups: 8
    readonly property int perGroup: 6
    function day(g) { return "2026-03-" + String(20 - g).padStart(2, "0") }
    function groupedRows(firstDay) {
        const out = []
        for (let g = 0; g < groups; ++g) {
            const items = []
            for (let i = 0; i < perGroup; ++i)
                items.push({ name: "R" + g + "-" + i })
            out.push({ group: day(g + firstDay), items: items })
        }
        return out
    }

    // The roles an item model gives: the row's data, its place, its group and the group's key.
    ListModel {
        id: rowModel
        property var groupDays: []
    }
    function fillModel(firstDay) {
        rowModel.clear()
        const days = []
        for (let g = 0; g < groups; ++g) {
            days.push(day(g + firstDay))
            for (let i = 0; i < perGroup; ++i)
                rowModel.append({ sale: "R" + g + "-" + i, rowIndex: i, groupIndex: g, groupKey: String(g) })
        }
        rowModel.groupDays = days
    }

    Component {
        id: listComponent
        StickyHeaderList {
            anchors.fill: parent
            headerDelegate: Component {
                Rectangle {
                    objectName: "heading"
                    property string day: group ? group.group : ""
                    height: 30
                    color: "#eeeeee"
                }
            }
            rowDelegate: Component { Item { implicitHeight: 50 } }
        }
    }

    TestCase {
        name: "StickyHeaderList"
        when: windowShown

        // The day of the heading drawn at the top of the list.
        function pinnedDay(list) {
            const found = []
            const walk = item => {
                if (item.objectName === "heading" && item.visible && item.parent && item.parent.visible) {
                    const y = item.mapToItem(list, 0, 0).y
                    if (Math.abs(y) < 1)
                        found.push(item.day)
                }
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(list.contentItem)
            return found.length === 1 ? found[0] : "none: " + found.join(",")
        }

        function test_pinnedHeading_data() {
            return [{ tag: "groups of rows", model: false }, { tag: "an item model", model: true }]
        }
        function test_pinnedHeading(data) {
            let list
            if (data.model) {
                fillModel(0)
                list = createTemporaryObject(listComponent, root, { rowModel: rowModel })
            } else {
                list = createTemporaryObject(listComponent, root, { groupedList: groupedRows(0) })
            }
            verify(list)
            waitForRendering(list)
            compare(pinnedDay(list), day(0))
            for (const g of [3, 6, 1]) {
                list.positionViewAtIndex(g * perGroup + 2, ListView.Beginning)
                waitForRendering(list)
                compare(pinnedDay(list), day(g), "scrolled into group " + g)
            }
            // The rows replaced by others of other days: the headings follow.
            if (data.model)
                fillModel(5)
            else
                list.groupedList = groupedRows(5)
            list.positionViewAtIndex(4 * perGroup + 2, ListView.Beginning)
            waitForRendering(list)
            compare(pinnedDay(list), day(4 + 5), "after the rows were replaced")
        }
    }
}
