import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// One step of a guided tour: the window dimmed except the target item, a card beside it with the
// step's title, text and button; the button ends the step (finished()). start() opens it on the
// target as it is laid out at that moment. Tours of several steps add an outlined second button
// (secondaryText; it ends the step with secondaryFinished()) and follow taps on the dimmed mask.
Popup {
    id: tour
    property Item target: null
    property string title
    property string description
    property string buttonText
    property string secondaryText: ""
    property real holePadding: 6
    property real holeRadius: 8
    readonly property color shade: Qt.rgba(0, 0, 0, 0.6)
    // The target's padded rectangle in the overlay.
    property rect hole: Qt.rect(0, 0, 0, 0)
    signal finished()
    signal secondaryFinished()
    // A tap on the dimmed area; the step stays open (the tour decides).
    signal maskTapped()

    function start() {
        if (!target)
            return
        placeHole()
        open()
    }
    function placeHole() {
        if (!target || !parent)
            return
        const p = target.mapToItem(parent, 0, 0)
        const r = Qt.rect(p.x - holePadding, p.y - holePadding, target.width + 2 * holePadding,
                          target.height + 2 * holePadding)
        if (r.x !== hole.x || r.y !== hole.y || r.width !== hole.width || r.height !== hole.height)
            hole = r
    }
    function finish() {
        close()
        finished()
    }
    function finishSecondary() {
        close()
        secondaryFinished()
    }

    parent: Overlay.overlay
    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    x: 0
    y: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height : 600
    padding: 0
    background: Item {}
    onWidthChanged: placeHole()
    onHeightChanged: placeHole()
    // The target can still be moving when the step opens (its page sliding in, a list settling, a
    // scroll): the hole follows it while the step is shown.
    Timer {
        interval: 16
        repeat: true
        running: tour.visible
        onTriggered: tour.placeHole()
    }

    contentItem: Item {
        id: area
        MouseArea { objectName: "tourMask"; anchors.fill: parent; onClicked: tour.maskTapped() }
        // The shade around the hole, in four bands.
        Rectangle { color: tour.shade; width: parent.width; height: Math.max(0, tour.hole.y) }
        Rectangle { color: tour.shade; y: tour.hole.y; width: Math.max(0, tour.hole.x); height: tour.hole.height }
        Rectangle {
            color: tour.shade
            x: tour.hole.x + tour.hole.width
            y: tour.hole.y
            width: Math.max(0, parent.width - x)
            height: tour.hole.height
        }
        Rectangle {
            color: tour.shade
            y: tour.hole.y + tour.hole.height
            width: parent.width
            height: Math.max(0, parent.height - y)
        }
        // The shade's rounded corners around the hole.
        Repeater {
            model: 4
            Canvas {
                required property int index
                readonly property real r: Math.max(0, Math.min(tour.holeRadius, tour.hole.width / 2, tour.hole.height / 2))
                // Top left, top right, bottom left, bottom right.
                readonly property bool atRight: index % 2 === 1
                readonly property bool atBottom: index >= 2
                x: atRight ? tour.hole.x + tour.hole.width - r : tour.hole.x
                y: atBottom ? tour.hole.y + tour.hole.height - r : tour.hole.y
                width: r
                height: r
                visible: r > 0
                onRChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    // The corner of the square outside the quarter circle centred on the hole's side.
                    const cx = atRight ? 0 : r
                    const cy = atBottom ? 0 : r
                    const ox = atRight ? r : 0
                    const oy = atBottom ? r : 0
                    ctx.fillStyle = tour.shade
                    ctx.beginPath()
                    ctx.moveTo(ox, oy)
                    ctx.lineTo(cx, oy)
                    ctx.arc(cx, cy, r, Math.atan2(oy - cy, 0), Math.atan2(0, ox - cx), !(atRight !== atBottom))
                    ctx.closePath()
                    ctx.fill()
                }
            }
        }
        Rectangle {
            objectName: "tourHole"
            x: tour.hole.x
            y: tour.hole.y
            width: tour.hole.width
            height: tour.hole.height
            radius: tour.holeRadius
            color: "transparent"
            border.color: "white"
            border.width: 2
        }

        Rectangle {
            id: card
            objectName: "tourCard"
            // Below the target when it fits there, otherwise above it.
            readonly property bool below: tour.hole.y + tour.hole.height + 16 + height <= area.height
            width: Math.min(area.width - 32, Device.landscape ? 400 : 300)
            height: column.implicitHeight
            x: Math.max(16, Math.min(area.width - width - 16, tour.hole.x + tour.hole.width / 2 - width / 2))
            y: below ? tour.hole.y + tour.hole.height + 16 : Math.max(16, tour.hole.y - height - 16)
            radius: 20
            color: "white"
            // Taps on the card are not taps on the mask.
            MouseArea { anchors.fill: parent }

            // The pointer towards the target.
            Rectangle {
                width: 16
                height: 16
                rotation: 45
                color: "white"
                x: Math.max(20, Math.min(card.width - 36, tour.hole.x + tour.hole.width / 2 - card.x - 8))
                y: card.below ? -8 : card.height - 8
            }
            Column {
                id: column
                width: parent.width
                CustomText {
                    objectName: "tourTitle"
                    x: 24; width: parent.width - 48
                    topPadding: 20; bottomPadding: 8
                    text: tour.title
                    size: 16
                    color: Theme.darkText
                    weight: Font.Bold
                }
                CustomText {
                    objectName: "tourDescription"
                    x: 24; width: parent.width - 48
                    text: tour.description
                    color: Theme.muted
                    size: 14
                    weight: Font.DemiBold
                }
                Item {
                    width: parent.width
                    height: button.height + 36
                    Rectangle {
                        objectName: "tourSecondaryButton"
                        visible: tour.secondaryText !== ""
                        anchors.right: button.left
                        anchors.rightMargin: 12
                        y: 16
                        height: 36
                        width: secondaryLabel.implicitWidth + 32
                        radius: 4
                        color: "white"
                        border.color: Theme.accent
                        CustomText {
                            id: secondaryLabel
                            anchors.centerIn: parent
                            text: tour.secondaryText
                            size: 14
                            color: Theme.accent
                            weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                        }
                        MouseArea { anchors.fill: parent; onClicked: tour.finishSecondary() }
                    }
                    Rectangle {
                        id: button
                        objectName: "tourButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 24
                        y: 16
                        height: 36
                        width: label.implicitWidth + 32
                        radius: 4
                        color: Theme.accent
                        CustomText {
                            id: label
                            anchors.centerIn: parent
                            text: tour.buttonText
                            size: 14
                            color: "white"
                            weight: Font.DemiBold
                            wrapMode: Text.NoWrap
                        }
                        MouseArea { anchors.fill: parent; onClicked: tour.finish() }
                    }
                }
            }
        }
    }
}
