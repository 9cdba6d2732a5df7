import QtQuick
import NeltoPos.Ui

// Groups of rows under headings that stay pinned while their rows scroll. groupedList holds
// {"group": ISO date, "items": [...]}; headerDelegate gets `groupIndex` and `group`, rowDelegate
// gets `rowIndex`, `rowData` and `groupIndex`. Without headerDelegate the heading is the date.
// A long list gives rowModel instead: an item model whose rows are made only as they scroll in,
// with the roles `groupIndex`, `rowIndex` and `groupKey` (the group's index as text, the section),
// and `groupDays` (each group's ISO date); the heading's `group` is then {"group": its date}. Its
// rowDelegate gets `index`, `rowIndex`, `groupIndex` and `rowRoles`, the row's roles, each read
// only when the row reads it (a row that shows a few fields never makes the others). Rows of the
// model scrolled out of sight are kept for the rows scrolling in instead of being built anew; a
// kept row's settle() runs, when it has one.
ListView {
    id: list
    property var groupedList: []
    property var rowModel: null
    property Component headerDelegate: null
    property Component rowDelegate: null
    property bool showStickyHeaderLoadMore: false
    property Component loadmoreWidget: null

    // One entry per row; a group without rows keeps an empty entry so that its heading shows.
    readonly property var flat: {
        const out = []
        const groups = rowModel ? [] : (groupedList || [])
        for (let g = 0; g < groups.length; ++g) {
            const items = (rowDelegate !== null && groups[g].items) ? groups[g].items : []
            if (items.length === 0)
                out.push({ "g": String(g), "i": -1, "data": null })
            for (let i = 0; i < items.length; ++i)
                out.push({ "g": String(g), "i": i, "data": items[i] })
        }
        return out
    }

    clip: true
    boundsBehavior: Flickable.DragAndOvershootBounds
    // The row delegate follows rowModel, which a list keeps from its start: hidden, it shows no rows.
    model: rowModel ? (visible ? rowModel : null) : flat
    reuseItems: rowModel !== null
    section.property: rowModel ? "groupKey" : "g"
    section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
    section.delegate: Item {
        // `section` is the context's: a heading kept for another section (the pinned one as the
        // rows scroll, or one taken from the cache) gets its new section there, not in a
        // required property.
        readonly property int groupIndex: Number(section)
        readonly property var group: list.rowModel ? ({ "group": list.rowModel.groupDays[groupIndex] })
                                                   : (list.groupedList || [])[groupIndex]
        width: list.width
        height: custom.active && custom.item ? custom.item.height : fallback.height
        z: 2
        Loader {
            id: custom
            width: parent.width
            active: list.headerDelegate !== null
            sourceComponent: list.headerDelegate
            property int groupIndex: parent.groupIndex
            property var group: parent.group
        }
        StickyHeader {
            id: fallback
            visible: !custom.active
            width: parent.width
            title: parent.group ? KitRules.longDate(parent.group.group) : ""
        }
    }
    delegate: rowModel ? modelRow : arrayRow
    Component {
        id: arrayRow
        Loader {
            required property var modelData
            width: list.width
            active: modelData.i >= 0 && list.rowDelegate !== null
            height: active ? implicitHeight : 0
            sourceComponent: list.rowDelegate
            property int rowIndex: modelData.i
            property var rowData: modelData.data
            property int groupIndex: Number(modelData.g)
        }
    }
    Component {
        id: modelRow
        Loader {
            required property var model
            required property int index
            required property int rowIndex
            required property int groupIndex
            width: list.width
            active: list.rowDelegate !== null
            height: active ? implicitHeight : 0
            sourceComponent: list.rowDelegate
            readonly property var rowRoles: model
            ListView.onPooled: if (item && typeof item.settle === "function") item.settle()
        }
    }
    footer: Loader {
        width: list.width
        active: list.showStickyHeaderLoadMore && list.loadmoreWidget !== null
        sourceComponent: list.loadmoreWidget
    }
}
