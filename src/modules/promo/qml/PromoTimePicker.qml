import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// Picks an hour and minute: opens on `hour`:`minute`; OK hands them to picked(), Cancel and a tap
// beside it change nothing. In landscape the title stands beside the wheels.
Popup {
    id: picker
    property int hour: 0
    property int minute: 0
    property string title: ""
    readonly property bool landscape: parent ? parent.width > parent.height : false
    readonly property alias hourWheel: hourWheel
    readonly property alias minuteWheel: minuteWheel
    signal picked(int hour, int minute)

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 16
    width: landscape ? 480 : 300
    background: Rectangle { radius: 8; color: "white" }
    onAboutToShow: { hourWheel.currentIndex = hour; minuteWheel.currentIndex = minute }
    // The wheels' views are laid out only once shown: until they stand at the chosen hour and
    // minute, a tap or a drag snaps them back to the first row.
    onOpened: { hourWheel.positionViewAtIndex(hour, Tumbler.Center); minuteWheel.positionViewAtIndex(minute, Tumbler.Center) }

    function two(n) { return (n < 10 ? "0" : "") + n }
    function moveTo(wheel, index) {
        wheel.currentIndex = index
        wheel.positionViewAtIndex(index, Tumbler.Center)
    }
    function stepBy(wheel, rows) {
        moveTo(wheel, (wheel.currentIndex + rows + wheel.count) % wheel.count)
    }

    contentItem: GridLayout {
        columns: picker.landscape ? 2 : 1
        columnSpacing: 16
        rowSpacing: 8
        CustomText {
            objectName: "timePickerTitle"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: picker.two(hourWheel.currentIndex) + " : " + picker.two(minuteWheel.currentIndex)
            color: "#2479AE"
            weight: Font.Bold
            size: 32
            textAlign: Text.AlignHCenter
        }
        ColumnLayout {
            Layout.fillWidth: true
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 8
                Tumbler {
                    id: hourWheel
                    objectName: "hourWheel"
                    // A turn of the mouse wheel moves one row; a tap on a row (its delegate) moves to it.
                    WheelHandler { onWheel: (event) => picker.stepBy(hourWheel, event.angleDelta.y < 0 ? 1 : -1) }
                    model: 24
                    visibleItemCount: 5
                    font.family: Theme.fontFamily
                    delegate: CustomText {
                        required property int index
                        text: picker.two(index)
                        textAlign: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        size: 18
                        color: index === hourWheel.currentIndex ? Theme.darkText : Theme.muted
                        TapHandler { onTapped: picker.moveTo(hourWheel, parent.index) }
                    }
                }
                CustomText { text: ":"; size: 18; color: Theme.darkText }
                Tumbler {
                    id: minuteWheel
                    objectName: "minuteWheel"
                    // A turn of the mouse wheel moves one row; a tap on a row (its delegate) moves to it.
                    WheelHandler { onWheel: (event) => picker.stepBy(minuteWheel, event.angleDelta.y < 0 ? 1 : -1) }
                    model: 60
                    visibleItemCount: 5
                    font.family: Theme.fontFamily
                    delegate: CustomText {
                        required property int index
                        text: picker.two(index)
                        textAlign: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        size: 18
                        color: index === minuteWheel.currentIndex ? Theme.darkText : Theme.muted
                        TapHandler { onTapped: picker.moveTo(minuteWheel, parent.index) }
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                TextButton { objectName: "timePickerCancel"; text: Tr.t("cancel"); color: "#2479AE"; onClicked: picker.close() }
                TextButton {
                    objectName: "timePickerOk"
                    text: "OK"
                    color: "#2479AE"
                    onClicked: {
                        picker.close()
                        picker.picked(hourWheel.currentIndex, minuteWheel.currentIndex)
                    }
                }
            }
        }
    }
}
