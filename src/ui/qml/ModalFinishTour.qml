import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The small dialog that ends a guided tour; `pressed()` decides what follows.
Popup {
    id: popup
    property string title
    property string message
    property string buttonText
    signal pressed()
    // A sheet that goes by itself (a countdown, Escape) can go as the user reaches for its button:
    // for a moment after such a close the taps where it was are swallowed, so neither a press held
    // through the close nor one landing just after it reaches what was beneath.
    property int tapGuardMs: 300
    property bool answered: false
    onAboutToShow: answered = false
    onClosed: if (!answered) tapGuard.start()
    Component.onDestruction: tapGuard.visible = false

    modal: true
    anchors.centerIn: Overlay.overlay
    padding: 0
    closePolicy: Popup.NoAutoClose
    width: Math.min(parent ? parent.width : 400, Device.landscape ? 400 : 300)
    background: Rectangle { radius: 20; color: "white" }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }

    contentItem: Item {
        implicitHeight: column.implicitHeight
        UnfocusWidget { anchors.fill: parent }
        Column {
            id: column
            width: parent.width
            Star { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200 }
            CustomText {
                x: 32; width: parent.width - 64
                topPadding: 25; bottomPadding: 12
                text: popup.title
                size: 16
                color: Theme.darkText
                weight: Font.Bold
            }
            CustomText {
                x: 32; width: parent.width - 64
                text: popup.message
                textAlign: Text.AlignHCenter
                color: Theme.muted
                size: 14
                weight: Font.DemiBold
            }
            Item { width: 1; height: 8 }
            Item {
                width: parent.width
                height: button.height + (Device.landscape ? 52 : 35)
                Rectangle {
                    id: button
                    objectName: "tourButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Device.landscape ? 32 : 15
                    height: 36
                    width: Device.landscape ? label.implicitWidth + 32 : 106
                    radius: 4
                    color: Theme.accent
                    border.color: "white"
                    CustomText {
                        id: label
                        anchors.centerIn: parent
                        text: popup.buttonText
                        size: 14
                        color: "white"
                        weight: Font.DemiBold
                        wrapMode: Text.NoWrap
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            popup.answered = true
                            popup.pressed()
                        }
                    }
                }
            }
        }
    }
    // Owned by the sheet, so it goes with it; shown over the window only while it guards.
    property Item tapGuard: MouseArea {
        // On the overlay only while it guards: an item there keeps the overlay up.
        parent: visible && popup.parent ? popup.parent.Overlay.overlay : null
        anchors.fill: parent
        z: 1000000
        visible: false
        acceptedButtons: Qt.AllButtons
        function start() {
            visible = true
            guardTime.run()
        }
        // On the application's clock.
        Debounce { id: guardTime; interval: popup.tapGuardMs; onTriggered: popup.tapGuard.visible = false }
    }
}
