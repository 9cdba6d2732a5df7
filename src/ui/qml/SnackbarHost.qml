import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// Shows the message bars of Snackbar: warnings at the bottom, successes and information at the top.
// Put one in the root window (SnackbarHost { anchors.fill: parent }); its bars draw above pages
// and dialogs.
Item {
    id: host

    readonly property var topSnack: Snackbar.top
    readonly property alias topBar: topBar
    readonly property alias bottomBar: bottomBar
    readonly property var bottomSnack: Snackbar.bottom

    // Top bar: green success or blue information, at most 500 wide, 5 of margin.
    Popup {
        id: topPopup
        visible: topBar.shown && host.Window.window !== null
        closePolicy: Popup.NoAutoClose
        modal: false
        focus: false
        padding: 0
        z: 100000
        x: (host.width - width) / 2 + dragTop.offset
        y: 5
        width: Math.min(500, host.width - 10)
        background: Item {}
        enter: Transition { NumberAnimation { property: "y"; from: -topBar.height; to: 5; duration: 200; easing.type: Easing.OutCubic } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }
        contentItem: Rectangle {
        id: topBar
        objectName: "snackbarTop"
        readonly property bool shown: host.topSnack.id !== undefined
        property int snackId: shown ? host.topSnack.id : -1
        implicitHeight: topRow.implicitHeight + 28 + (progress.visible ? 4 : 0)
        radius: 4
        color: host.topSnack.kind === "success" ? Theme.success : Theme.accent

        Row {
            id: topRow
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                size: 22
                color: "white"
                name: host.topSnack.kind === "success" ? "check_circle" : "info"
            }
            CustomText {
                objectName: "snackbarTopText"
                width: parent.width - 30
                anchors.verticalCenter: parent.verticalCenter
                text: host.topSnack.text || ""
                color: "white"
                size: 14
                weight: Font.Bold
            }
        }
        ProgressBar {
            id: progress
            visible: host.topSnack.progress === true
            indeterminate: true
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            // Inside the bar's rounded corners, in the bar's own white.
            width: parent.width - 2 * parent.radius
            height: 4
            background: Rectangle { color: Qt.rgba(1, 1, 1, 0.35); radius: 2 }
            contentItem: Item {
                clip: true
                Rectangle {
                    id: runner
                    width: parent.width / 3
                    height: parent.height
                    radius: 2
                    color: "white"
                    NumberAnimation on x {
                        running: progress.visible
                        from: -runner.width
                        to: progress.width
                        duration: 1200
                        loops: Animation.Infinite
                    }
                }
            }
        }
        DragHandler {
            id: dragTop
            property real offset: 0
            enabled: host.topSnack.dismissible === true
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onTranslationChanged: offset = translation.x
            onActiveChanged: {
                if (!active) {
                    if (Math.abs(offset) > topBar.width / 3)
                        Snackbar.dismiss(topBar.snackId)
                    offset = 0
                }
            }
        }
    }
    }

    // Bottom bar: the amber warning with an optional action at its right end.
    Popup {
        id: bottomPopup
        visible: bottomBar.shown && host.Window.window !== null
        closePolicy: Popup.NoAutoClose
        modal: false
        focus: false
        padding: 0
        z: 100000
        x: dragBottom.offset
        y: host.height - height
        width: host.width
        background: Item {}
        enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 } }
        exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 } }
        contentItem: Rectangle {
        id: bottomBar
        objectName: "snackbarBottom"
        readonly property bool shown: host.bottomSnack.id !== undefined
        property int snackId: shown ? host.bottomSnack.id : -1
        implicitHeight: Math.max(48, bottomRow.implicitHeight + 28)
        color: Theme.warning

        Item {
            id: bottomRow
            x: 16
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            height: implicitHeight
            implicitHeight: Math.max(warnText.implicitHeight, actionButton.visible ? actionButton.implicitHeight : 0)
            CustomText {
                id: warnText
                objectName: "snackbarBottomText"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (actionButton.visible ? actionButton.width + 12 : 0)
                text: host.bottomSnack.text || ""
                color: Theme.darkText
                size: 14
                weight: Font.Bold
            }
            Rectangle {
                id: actionButton
                objectName: "snackbarAction"
                visible: (host.bottomSnack.actionLabel || "") !== ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: actionText.implicitWidth + 16
                implicitHeight: actionText.implicitHeight + 8
                width: implicitWidth
                height: implicitHeight
                radius: 4
                color: actionArea.pressed ? Qt.rgba(1, 1, 1, 0.3) : "transparent"
                CustomText {
                    id: actionText
                    anchors.centerIn: parent
                    text: host.bottomSnack.actionLabel || ""
                    color: Theme.darkText
                    size: 14
                    weight: Font.ExtraBold
                    wrapMode: Text.NoWrap
                }
                MouseArea {
                    id: actionArea
                    anchors.fill: parent
                    onClicked: Snackbar.runAction(bottomBar.snackId)
                }
            }
        }
        DragHandler {
            id: dragBottom
            property real offset: 0
            target: null
            yAxis.enabled: false
            onTranslationChanged: offset = translation.x
            onActiveChanged: {
                if (!active) {
                    if (Math.abs(offset) > bottomBar.width / 3)
                        Snackbar.dismiss(bottomBar.snackId)
                    offset = 0
                }
            }
        }
    }
    }
}
