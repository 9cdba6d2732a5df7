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

    Popup {
        id: menu
        parent: Overlay.overlay
        modal: false
        padding: 0
        leftPadding: 16
        rightPadding: 16
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Item {
            // One soft shadow: black 20 %, 20 down, blur 20.
            Rectangle { x: 16; y: 12; width: parent.width - 32; height: parent.height - 4; radius: 8; color: Qt.rgba(0, 0, 0, 0.08) }
            Rectangle { x: 16; width: parent.width - 32; height: parent.height; radius: 4; color: "white"; border.color: Qt.rgba(0, 0, 0, 0.06) }
        }
        enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 } }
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
                width: rows.width
                height: 60
                opacity: 0
                Component.onCompleted: fade.start()
                NumberAnimation { id: fade; target: entry; property: "opacity"; to: 1; duration: 150; easing.type: Easing.OutQuad }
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
