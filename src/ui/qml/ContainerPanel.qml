import QtQuick
import NeltoPos.Ui

// A page with a panel that slides up from the bottom and shows one of its named pickers.
// openPanel(name[, maxHeight]) opens it; back, the cover, the strip and close() close it.
Item {
    id: root
    default property alias body: page.data
    property list<WidgetPanels> panels
    // The panel controller (`PanelGlobalController` from the container, or the page's own
    // PanelState): panelOpen, maxHeight, setPanelOpen(name), setMaxHeight(h).
    property QtObject panelState: PanelState {}
    property bool wasOpened: false
    property real openFraction: 0
    readonly property bool isOpen: openFraction > 0
    readonly property real defaultMaxHeight: height - (Device.isTablet ? 100 : 50)
    readonly property real maxPanelHeight: panelState.maxHeight > 0 ? panelState.maxHeight : defaultMaxHeight
    readonly property WidgetPanels current: {
        for (let i = 0; i < panels.length; ++i)
            if (panels[i].panelKey === panelState.panelOpen)
                return panels[i]
        return null
    }

    Behavior on openFraction { NumberAnimation { id: slide; duration: 200; easing.type: Easing.OutCubic } }

    function openPanel(name, maxHeight) {
        panelState.setPanelOpen(name)
        if (maxHeight !== undefined)
            panelState.setMaxHeight(maxHeight)
        wasOpened = true
        openFraction = 1
    }
    function close() {
        if (openFraction === 0)
            return
        openFraction = 0
        const w = root.Window.window
        if (w) w.contentItem.forceActiveFocus()
        if (wasOpened) {
            panelState.setPanelOpen("")
            panelState.setMaxHeight(0)
            wasOpened = false
        }
    }
    // The back button closes an open panel and keeps the page; returns whether it did.
    function handleBack() {
        if (!isOpen)
            return false
        close()
        return true
    }

    Keys.onBackPressed: (event) => { event.accepted = handleBack() }

    Item { id: page; anchors.fill: parent }

    Rectangle {
        objectName: "panelCover"
        anchors.fill: parent
        visible: root.openFraction > 0
        color: "black"
        opacity: root.openFraction / 2
        MouseArea {
            anchors.fill: parent
            property real startY: 0
            onPressed: (m) => startY = m.y
            onReleased: (m) => { if (m.y >= startY) root.close() }
        }
    }

    Rectangle {
        id: panel
        objectName: "panelBox"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(500, root.width)
        height: root.maxPanelHeight
        y: root.height - height * root.openFraction
        visible: root.openFraction > 0
        color: Theme.canvas
        radius: 10
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 10; color: Theme.canvas }
        MouseArea { anchors.fill: parent }

        CustomText {
            objectName: "panelNotFound"
            visible: root.current === null
            anchors.centerIn: parent
            width: parent.width
            textAlign: Text.AlignHCenter
            text: "Panel Type " + root.panelState.panelOpen + " not found"
            color: Theme.darkText
        }
        Column {
            visible: root.current !== null
            y: 2
            width: parent.width
            height: parent.height - 2
            Item {
                objectName: "panelStrip"
                width: parent.width
                height: 20
                Icon { anchors.centerIn: parent; name: "bar"; size: 40; strokeWidth: 3; color: Theme.hint }
                MouseArea {
                    anchors.fill: parent
                    property real startY: 0
                    onPressed: (m) => startY = m.y
                    onPositionChanged: (m) => { if (m.y - startY > 10) root.close() }
                    onClicked: root.close()
                }
            }
            CustomText {
                id: panelTitle
                width: parent.width
                leftPadding: 20; topPadding: 10; bottomPadding: 5
                text: root.current && root.current.title !== "" ? root.current.title : Tr.t("select_data")
                color: Theme.primary
                size: 16.8
                weight: Font.Bold
            }
            Loader {
                width: parent.width
                height: parent.height - 20 - panelTitle.height
                active: root.current !== null && root.openFraction > 0
                sourceComponent: root.current ? root.current.view : null
            }
        }
    }
}
