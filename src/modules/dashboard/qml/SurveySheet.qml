import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The frame of the survey's sheets: a white card (corner radius 20) centred in a scroll view that
// may take the whole height, rising from the bottom. A tap beside the fields ends editing; the back
// key ends editing and closes the sheet. `leave()` closes this sheet's route, e.g. before the next
// sheet opens.
Popup {
    id: sheet
    property var controller: Controllers.get("DashboardsController")
    // The card's width limit on a screen wider than high; 340 on any other.
    property real wideCardWidth: 704
    property bool showClose: true
    default property alias content: body.data
    readonly property real areaWidth: parent ? parent.width : 400
    readonly property real areaHeight: parent ? parent.height : 600
    readonly property bool wide: areaWidth > areaHeight
    readonly property alias card: card

    function unfocus() {
        const w = sheet.parent ? sheet.parent.Window.window : null
        if (w && w.contentItem)
            w.contentItem.forceActiveFocus()
        Qt.inputMethod.hide()
    }
    // The registered controller at the moment of an action: the one this sheet was built with may
    // have gone with the route it was registered under while the sheet stayed open.
    function dashboards() {
        const live = Controllers.get("DashboardsController")
        if (live && live !== controller)
            controller = live
        return controller
    }
    function leave() {
        unfocus()
        Navigator.close()
    }

    parent: Overlay.overlay
    modal: true
    focus: true
    x: 0
    y: 0
    width: areaWidth
    height: areaHeight
    padding: 0
    closePolicy: Popup.CloseOnEscape
    background: Item {}
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.areaHeight; to: 0; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; from: 0; to: sheet.areaHeight; duration: 200; easing.type: Easing.InCubic }
    }
    onAboutToHide: unfocus()

    contentItem: Flickable {
        id: scroller
        contentWidth: width
        contentHeight: Math.max(height, card.height + 40)
        boundsBehavior: Flickable.DragAndOvershootBounds

        UnfocusWidget { width: scroller.contentWidth; height: scroller.contentHeight }
        Rectangle {
            id: card
            objectName: "surveyCard"
            width: Math.min(sheet.areaWidth - 32, sheet.wide ? sheet.wideCardWidth : 340)
            height: body.childrenRect.height
            x: (scroller.contentWidth - width) / 2
            y: (scroller.contentHeight - height) / 2
            radius: 20
            color: "white"
            UnfocusWidget { anchors.fill: parent }
            Item {
                id: body
                width: parent.width
            }
            Icon {
                objectName: "surveyClose"
                visible: sheet.showClose
                name: "close"
                color: "#C9CED7"
                size: 24
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 10
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: { sheet.unfocus(); sheet.close() }
                }
            }
        }
    }
}
