import QtQuick
import QtQuick.Layouts
import NeltoPos.Ui

// The bottom bar of a report: the period's name (a tap opens the period sheet) between the previous
// and next arrows, which show while the period can step and are ignored while it loads.
Rectangle {
    id: bar
    objectName: "periodBar"
    property var period: null
    signal openSheet()
    signal before()
    signal next()

    implicitHeight: 64
    color: "white"
    Rectangle { anchors.top: parent.top; width: parent.width; height: 1; color: Theme.lightGrey }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        Item {
            objectName: "periodBefore"
            Layout.preferredWidth: 48
            Layout.fillHeight: true
            visible: bar.period && bar.period.canStep
            Icon { anchors.centerIn: parent; name: "arrow_left"; color: Theme.primary; size: 28 }
            MouseArea {
                anchors.fill: parent
                onClicked: if (!bar.period.isLoading) bar.before()
            }
        }
        Item {
            objectName: "periodName"
            Layout.fillWidth: true
            Layout.fillHeight: true
            CustomText {
                anchors.centerIn: parent
                text: bar.period ? bar.period.periodName : ""
                color: Theme.primary
                weight: Font.DemiBold
                size: Device.isTablet || Device.isDesktopType ? 18 : 15
                maxLines: 1
            }
            MouseArea { anchors.fill: parent; onClicked: bar.openSheet() }
        }
        Item {
            objectName: "periodNext"
            Layout.preferredWidth: 48
            Layout.fillHeight: true
            visible: bar.period && bar.period.canStep
            Icon { anchors.centerIn: parent; name: "arrow_right"; color: Theme.primary; size: 28 }
            MouseArea {
                anchors.fill: parent
                onClicked: if (!bar.period.isLoading) bar.next()
            }
        }
    }
}
