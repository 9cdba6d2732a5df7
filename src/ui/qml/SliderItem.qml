import QtQuick
import NeltoPos.Ui

// The swipe row: its actions (serve alone, or delete, edit, serve) sit in a pane at the end that
// takes half the row. A right key on delete or edit gates the tap: refused, it only warns.
Item {
    id: row
    property int rowIndex: 0
    property Component content: null
    property bool slidable: true
    property bool hasDelete: false
    property bool hasEdit: false
    property bool hasServe: false
    property bool isEditLoading: false
    property bool isDeleteLoading: false
    property bool isServeLoading: false
    property bool isEditServe: false
    property Component deleteWidget: null
    property Component editWidget: null
    property Component serveWidget: null
    property color customColorDelete: "transparent"
    property color customColorEdit: "transparent"
    property color customColorServe: "transparent"
    property string aclDelete: ""
    property string aclEdit: ""
    readonly property var actions: KitRules.swipeActions(hasDelete, hasEdit, hasServe)
    property bool isOpen: false

    signal deleteTapped(int index)
    signal editTapped(int index)
    signal serveTapped(int index)
    signal paneOpened()
    signal paneClosed()

    // The pane's slide: 0 closed, -1 fully open (the pane is half the row wide).
    property real position: 0
    readonly property bool swipeEnabled: slidable && actions.length > 0
    readonly property QtObject swipe: QtObject {
        readonly property real position: row.position
        function open() { row.position = -1 }
        function close() { row.position = 0 }
    }
    onPositionChanged: motion(position)
    Behavior on position { enabled: !drag.active && !row.settling; NumberAnimation { id: paneMotion; duration: 150; easing.type: Easing.OutCubic } }

    // Back to rest at once and without the pane's signals, as a row that is kept to show another
    // one; the content's settle() runs too, when it has one.
    property bool settling: false
    function settle() {
        settling = true
        paneMotion.stop()
        isOpen = false
        position = 0
        settling = false
        if (content.item && typeof content.item.settle === "function")
            content.item.settle()
    }

    // The slide motion: each opening and each closing is reported once.
    function motion(position) {
        if (position !== 0 && !isOpen) { isOpen = true; paneOpened() }
        else if (position === 0 && isOpen) { isOpen = false; paneClosed() }
    }

    // Runs one action; a gated action the role refuses only warns.
    function act(kind, allowed) {
        swipe.close()
        if (!allowed) {
            Snackbar.warning(Tr.t("dont_have_permission"))
            return
        }
        if (kind === "delete") deleteTapped(rowIndex)
        else if (kind === "edit") editTapped(rowIndex)
        else serveTapped(rowIndex)
    }

    // One action of the pane; gated or not, it looks the same.
    component ActionTile: Rectangle {
        id: tile
        property string kind
        property bool gated: false
        property bool allowed: true
        objectName: "swipe_" + kind
        color: {
            if (kind === "delete")
                return row.customColorDelete.a > 0 ? row.customColorDelete : (gated ? Theme.danger : "#FDEDF0")
            if (kind === "edit")
                return row.customColorEdit.a > 0 ? row.customColorEdit : Theme.warning
            if (row.actions.length === 1)
                return row.customColorServe.a > 0 ? row.customColorServe : "#E8F8F0"
            return "#EBF5FB"
        }
        readonly property bool busy: kind === "delete" ? row.isDeleteLoading
                                    : kind === "edit" ? row.isEditLoading
                                    : row.actions.length === 1 ? row.isServeLoading : row.isEditServe
        readonly property Component custom: kind === "delete" ? row.deleteWidget
                                          : kind === "edit" ? row.editWidget : row.serveWidget
        Spinner {
            anchors.centerIn: parent
            visible: tile.busy
            color: tile.kind === "delete" && !tile.gated ? Theme.accent : "white"
        }
        Loader {
            anchors.centerIn: parent
            visible: !tile.busy
            active: tile.custom !== null
            sourceComponent: tile.custom
        }
        Icon {
            anchors.centerIn: parent
            visible: !tile.busy && tile.custom === null
            name: tile.kind === "delete" ? "delete" : (tile.kind === "edit" ? "edit" : "box")
            color: tile.kind === "delete" ? (tile.gated ? "white" : Theme.danger)
                                          : (tile.kind === "edit" ? "white" : Theme.accent)
        }
        MouseArea { anchors.fill: parent; onClicked: row.act(tile.kind, tile.allowed) }
    }

    width: parent ? parent.width : implicitWidth
    implicitHeight: front.implicitHeight
    height: implicitHeight
    clip: true

    Rectangle {
        id: front
        width: row.width
        implicitHeight: content.implicitHeight
        height: row.height
        color: "white"
        Loader {
            id: content
            width: parent.width
            sourceComponent: row.content
            property int index: row.rowIndex
        }
        DragHandler {
            id: drag
            enabled: row.swipeEnabled
            target: null
            yAxis.enabled: false
            property real start: 0
            onActiveChanged: {
                if (active) {
                    start = row.position
                } else {
                    row.position = row.position < -0.5 ? -1 : 0
                }
            }
            onTranslationChanged: {
                if (active)
                    row.position = Math.max(-1, Math.min(0, start + translation.x / (row.width / 2)))
            }
        }
        // A tap on an open row closes it.
        TapHandler { enabled: row.position !== 0; onTapped: row.swipe.close() }
    }

    // The pane slides in over the row's end; the row itself stays, so its name shows which row
    // the actions apply to.
    Row {
        objectName: "swipePane"
        x: row.width + row.position * width
        height: parent.height
        width: row.width / 2
        visible: row.position !== 0
        Repeater {
            model: row.actions
            Loader {
                id: slot
                required property string modelData
                readonly property string aclKey: modelData === "delete" ? row.aclDelete
                                               : (modelData === "edit" ? row.aclEdit : "")
                width: row.width / 2 / row.actions.length
                height: parent.height
                // Built as the pane slides in, so a gated action asks its right then.
                active: row.position !== 0
                sourceComponent: aclKey === "" ? plainAction : gatedAction
                Component { id: plainAction; ActionTile { kind: slot.modelData } }
                Component {
                    id: gatedAction
                    UserManagementAuthorization {
                        aclKey: slot.aclKey
                        builder: Component { ActionTile { kind: slot.modelData; gated: true; allowed: granted } }
                    }
                }
            }
        }
    }

    Connections {
        target: row.listView
        ignoreUnknownSignals: true
        // The pane closes when the list scrolls.
        function onMovementStarted() { row.swipe.close() }
    }
    property Flickable listView: null
}
