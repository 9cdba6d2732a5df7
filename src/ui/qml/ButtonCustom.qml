import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// Every filled or outlined action button. `enabled: false` is the button without an action;
// a busy button shows only the spinner and ignores taps. Never reached by the Tab key.
Item {
    id: root
    property string text
    property bool isLoading: false
    property bool outlined: false
    property color backgroundColor: Theme.accent
    property bool hasBackgroundColor: true
    property color splashColor: hasBackgroundColor ? backgroundColor : Theme.pressBase
    property color textColor: "white"
    property color borderColor: Theme.primary
    property real borderRadius: 5
    property Component icon: null
    property real iconSpacing: 0
    property real fontSize: 0
    property real minWidth: 0
    property real minHeight: 0
    property real leftPadding: 30
    property real rightPadding: 30
    property real topPadding: 15
    property real bottomPadding: 15

    signal clicked()

    readonly property bool actionable: enabled && !isLoading
    readonly property color foreground: KitRules.lighten(splashColor)

    activeFocusOnTab: false
    implicitWidth: leftPadding + rightPadding + Math.max(minWidth, row.implicitWidth + 16)
    implicitHeight: topPadding + bottomPadding + Math.max(minHeight > 0 ? minHeight : 60, row.implicitHeight)
    // Without minWidth the button fills the width it is given: Layout.fillWidth in layouts,
    // anchors or width elsewhere.
    Layout.fillWidth: minWidth <= 0
    Layout.minimumWidth: minWidth > 0 ? implicitWidth : 0

    Rectangle {
        id: face
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        radius: root.borderRadius
        color: !root.actionable ? Theme.lightGrey : (root.outlined ? "white" : root.backgroundColor)
        border.width: root.outlined ? 1 : 0
        border.color: root.outlined ? root.borderColor : "transparent"

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.foreground
            opacity: !root.actionable ? 0 : (tap.pressed ? 0.35 : (tap.containsMouse ? 0.15 : 0))
        }

        Row {
            id: row
            anchors.centerIn: parent
            visible: !root.isLoading
            spacing: 0
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: root.icon
                active: root.icon !== null
                visible: active
            }
            Item {
                width: root.icon !== null ? root.iconSpacing : 0
                height: 1
            }
            CustomText {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, face.width - 8)
                text: root.text
                size: root.fontSize > 0 ? root.fontSize : 14
                weight: Font.DemiBold
                color: root.textColor
                textAlign: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                wrapMode: Text.NoWrap
            }
        }

        Spinner {
            anchors.centerIn: parent
            width: 25
            height: 25
            lineWidth: 2
            color: Theme.primary
            visible: root.isLoading
        }
    }

    MouseArea {
        id: tap
        anchors.fill: face
        hoverEnabled: true
        enabled: root.actionable
        cursorShape: root.actionable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }
}
