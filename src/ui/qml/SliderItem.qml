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
    Behavior on position { enabled: !drag.active; NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }

    // The slide motion: each opening and each closing is reported once.
    function motion(position) {
        if (position !== 0 && !isOpen) { isOpen = true; paneOpened() }
        else if (position === 0 && isOpen) { isOpen = false; paneClosed() }
    }

    // Runs one action, through the access gate when it has a right key.
    function act(kind) {
        swipe.close()
        const key = kind === "delete" ? aclDelete : (kind === "edit" ? aclEdit : "")
        if (key !== "" && !AccessRights.granted(key)) {
            Snackbar.warning(Tr.t("dont_have_permission"))
            return
        }
        if (kind === "delete") deleteTapped(rowIndex)
        else if (kind === "edit") editTapped(rowIndex)
        else serveTapped(rowIndex)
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
            Rectangle {
                required property string modelData
                readonly property bool gated: (modelData === "delete" && row.aclDelete !== "")
                                              || (modelData === "edit" && row.aclEdit !== "")
                objectName: "swipe_" + modelData
                width: row.width / 2 / row.actions.length
                height: parent.height
                color: {
                    if (modelData === "delete")
                        return row.customColorDelete.a > 0 ? row.customColorDelete : (gated ? Theme.danger : "#FDEDF0")
                    if (modelData === "edit")
                        return row.customColorEdit.a > 0 ? row.customColorEdit : Theme.warning
                    if (row.actions.length === 1)
                        return row.customColorServe.a > 0 ? row.customColorServe : "#E8F8F0"
                    return "#EBF5FB"
                }
                readonly property bool busy: modelData === "delete" ? row.isDeleteLoading
                                            : modelData === "edit" ? row.isEditLoading
                                            : row.actions.length === 1 ? row.isServeLoading : row.isEditServe
                readonly property Component custom: modelData === "delete" ? row.deleteWidget
                                                  : modelData === "edit" ? row.editWidget : row.serveWidget
                Spinner {
                    anchors.centerIn: parent
                    visible: parent.busy
                    color: parent.modelData === "delete" && !parent.gated ? Theme.accent : "white"
                }
                Loader {
                    anchors.centerIn: parent
                    visible: !parent.busy
                    active: parent.custom !== null
                    sourceComponent: parent.custom
                }
                Icon {
                    anchors.centerIn: parent
                    visible: !parent.busy && parent.custom === null
                    name: parent.modelData === "delete" ? "delete" : (parent.modelData === "edit" ? "edit" : "box")
                    color: parent.modelData === "delete" ? (parent.gated ? "white" : Theme.danger)
                                                         : (parent.modelData === "edit" ? "white" : Theme.accent)
                }
                MouseArea { anchors.fill: parent; onClicked: row.act(parent.modelData) }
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
