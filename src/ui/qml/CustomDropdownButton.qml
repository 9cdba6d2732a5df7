import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// A bordered dropdown whose menu always opens below the button (rows of 60, white, radius 4).
// items: [{value, label}] or any list with `itemDelegate` (gets modelData). The menu closes when
// the window changes size; `activated(value)` reports a choice.
Item {
    id: root
    property var items: []
    property var value: undefined
    property bool textMode: false
    property Component display: null
    property Component itemDelegate: null
    property real buttonHeight: 44
    property color fillColor: "transparent"
    property color borderColor: Theme.lightGrey
    property Component icon: null
    property real iconSize: 24
    property int elevation: 8
    readonly property int selectedIndex: {
        for (let i = 0; i < (items || []).length; ++i)
            if (items[i].value === value)
                return i
        return -1
    }
    readonly property bool menuOpen: menu.opened
    signal activated(var value)

    implicitHeight: buttonHeight
    implicitWidth: content.implicitWidth

    function labelOf(item) { return item === undefined || item === null ? "null" : (item.label !== undefined ? item.label : String(item.value)) }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.fillColor
        border.width: 1
        border.color: root.borderColor
    }
    Row {
        id: content
        anchors.fill: parent
        Item {
            width: parent.width - arrow.width - 12
            height: parent.height
            Loader {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                active: root.textMode && root.display !== null
                sourceComponent: root.display
            }
            CustomText {
                objectName: "dropdownText"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                visible: root.textMode && root.display === null
                text: root.value === undefined || root.value === null ? "null" : String(root.value)
                size: 16.8
                color: Theme.darkText
                wrapMode: Text.NoWrap
            }
            // Not in text mode: the chosen item's own view (the first item when none matches).
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: !root.textMode
                readonly property var modelData: (root.items || [])[Math.max(0, root.selectedIndex)]
                sourceComponent: root.itemDelegate !== null ? root.itemDelegate : plainItem
            }
        }
        Item {
            id: arrow
            width: root.icon !== null ? iconLoader.width : root.iconSize
            height: parent.height
            Loader { id: iconLoader; anchors.verticalCenter: parent.verticalCenter; sourceComponent: root.icon; active: root.icon !== null }
            Icon { visible: root.icon === null; anchors.verticalCenter: parent.verticalCenter; name: "arrow_down"; size: root.iconSize; color: "#616161" }
        }
        Item { width: 12; height: 1 }
    }
    Component {
        id: plainItem
        CustomText { x: 12; text: root.labelOf(parent ? parent.modelData : undefined); size: 16.8; color: Theme.darkText; wrapMode: Text.NoWrap }
    }
    MouseArea {
        objectName: "dropdownButton"
        anchors.fill: parent
        onClicked: root.openMenu()
    }

    function openMenu() {
        const overlay = menu.parent
        if (!overlay || (items || []).length === 0)
            return
        const p = root.mapToItem(overlay, 0, 0)
        const place = KitRules.dropdownPlacement(overlay.width, overlay.height, Qt.rect(p.x, p.y, root.width, root.height),
                                                 items.length, root.LayoutMirroring.enabled)
        menu.x = place.left
        menu.y = place.top
        menu.width = place.width
        menu.height = place.height
        menu.open()
    }

    Connections {
        target: root.Window.window
        function onWidthChanged() { menu.close() }
        function onHeightChanged() { menu.close() }
    }

    // The menu's animation: 0 closed, 1 open, over menuDuration each way. Tests set it to look at
    // one moment of it.
    property alias menuProgress: menu.progress
    readonly property int menuDuration: 300

    // Where t stands in [begin, end], from 0 to 1 (one interval of the menu's animation).
    function interval(t, begin, end) {
        if (end <= begin)
            return t >= end ? 1 : 0
        return Math.max(0, Math.min(1, (t - begin) / (end - begin)))
    }
    // Row i of n fades in over its own slice of the second half, one after another.
    function rowFade(t, i, n) {
        const u = 0.5 / (n + 1.5)
        const begin = Math.min(1, 0.5 + (i + 1) * u)
        return interval(t, begin, Math.min(1, begin + 1.5 * u))
    }

    Popup {
        id: menu
        objectName: "dropdownPopup"
        parent: Overlay.overlay
        modal: false
        padding: 0
        leftPadding: 16
        rightPadding: 16
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        property real progress: 0
        property bool closing: false
        // Opening: the menu fades in over the first quarter, its background grows over the second;
        // closing: it fades out over the last quarter at full size.
        readonly property real growth: closing ? 1 : root.interval(progress, 0.25, 0.5)
        opacity: closing ? root.interval(progress, 0.75, 1) : root.interval(progress, 0, 0.25)
        onAboutToShow: closing = false
        onAboutToHide: closing = true
        enter: Transition { NumberAnimation { property: "progress"; from: 0; to: 1; duration: root.menuDuration } }
        exit: Transition { NumberAnimation { property: "progress"; from: 1; to: 0; duration: root.menuDuration } }
        background: Item {
            Canvas {
                id: painter
                objectName: "dropdownBackground"
                // White, radius 4, one shadow (black 20 %, 20 down, blur 20); the top stays, the
                // bottom grows from the first row to the whole menu.
                readonly property real bottomEdge: Math.min(60, parent.height) + (parent.height - Math.min(60, parent.height)) * menu.growth
                readonly property real margin: 40
                x: 16 - margin
                y: -margin
                width: parent.width - 32 + 2 * margin
                height: parent.height + 2 * margin
                onBottomEdgeChanged: requestPaint()
                onWidthChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const w = width - 2 * margin
                    const h = bottomEdge
                    const r = 4
                    ctx.beginPath()
                    ctx.moveTo(margin + r, margin)
                    ctx.arcTo(margin + w, margin, margin + w, margin + h, r)
                    ctx.arcTo(margin + w, margin + h, margin, margin + h, r)
                    ctx.arcTo(margin, margin + h, margin, margin, r)
                    ctx.arcTo(margin, margin, margin + w, margin, r)
                    ctx.closePath()
                    ctx.shadowColor = Qt.rgba(0, 0, 0, 0.2)
                    ctx.shadowOffsetX = 0
                    ctx.shadowOffsetY = 20
                    ctx.shadowBlur = 20
                    ctx.fillStyle = "white"
                    ctx.fill()
                }
            }
        }
        contentItem: ListView {
            id: rows
            objectName: "dropdownMenu"
            clip: true
            topMargin: 8
            bottomMargin: 8
            boundsBehavior: Flickable.StopAtBounds
            model: root.items
            ScrollBar.vertical: ScrollBar {}
            delegate: Item {
                id: entry
                required property var modelData
                required property int index
                objectName: "dropdownEntry" + index
                width: rows.width
                height: 60
                opacity: root.rowFade(menu.progress, index, rows.count)
                Rectangle { anchors.fill: parent; color: Theme.canvas; visible: rowArea.pressed }
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    readonly property var modelData: entry.modelData
                    sourceComponent: root.itemDelegate !== null ? root.itemDelegate : plainItem
                }
                MouseArea {
                    id: rowArea
                    objectName: "dropdownRow" + entry.index
                    anchors.fill: parent
                    onClicked: { menu.close(); root.activated(entry.modelData.value) }
                }
            }
        }
    }
}
