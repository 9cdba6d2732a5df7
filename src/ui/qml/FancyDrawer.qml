import QtQuick
import QtQuick.Controls
import NeltoPos.Ui

// The side menu: company and switch, the running download, the entries, help and version.
// A view of the drawer's controller: entries [{title, code, icon, imagePath, path, current}].
Rectangle {
    id: root
    property string companyName: ""
    property var entries: []
    property bool downloading: false
    property string syncLabel: ""
    property string syncLine: ""
    property real syncShare: 0
    property string versionLine: ""

    signal closeRequested()
    signal switchCompany()
    signal entryTapped(int index)
    signal helpRequested()

    implicitWidth: 304
    color: "white"

    Column {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 0

        Row {
            x: 8
            height: 48
            spacing: 8
            ToolButton {
                focusPolicy: Qt.NoFocus
                anchors.verticalCenter: parent.verticalCenter
                contentItem: Icon { name: "arrow_back"; size: 22 }
                onClicked: root.closeRequested()
            }
            Logo { height: 28; width: 114; anchors.verticalCenter: parent.verticalCenter }
        }

        Item {
            width: parent.width
            height: 64
            Column {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 120
                spacing: 2
                CustomText { text: Tr.t("now_company"); color: Theme.secondaryText; size: 12 }
                CustomText {
                    width: parent.width
                    text: root.companyName
                    weight: Font.Bold
                    maxLines: 1
                    elide: Text.ElideRight
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                width: switchText.implicitWidth + 20
                height: 28
                radius: 14
                border.color: Theme.accent
                CustomText { id: switchText; anchors.centerIn: parent; text: Tr.t("switch"); color: Theme.accent; size: 12 }
            }
            MouseArea { anchors.fill: parent; onClicked: root.switchCompany() }
        }

        Rectangle { width: parent.width; height: 1; color: Theme.divider }

        Column {
            visible: root.downloading
            x: 20
            width: parent.width - 40
            topPadding: 10
            bottomPadding: 10
            spacing: 4
            CustomText { text: root.syncLabel; color: Theme.secondaryText; size: 12 }
            CustomText { text: root.syncLine; weight: Font.DemiBold; size: 13 }
            Rectangle {
                width: parent.width
                height: 6
                radius: 3
                color: Theme.lightGrey
                Rectangle { width: parent.width * Math.max(0, Math.min(1, root.syncShare)); height: parent.height; radius: 3; color: Theme.accent }
            }
        }

        Repeater {
            model: root.entries
            delegate: Rectangle {
                required property var modelData
                required property int index
                width: root.width
                height: 48
                color: modelData.current ? Theme.pillBlue : "transparent"
                Row {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 14
                    Icon {
                        name: modelData.icon
                        size: 20
                        color: modelData.current ? Theme.accent : Theme.subtle
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    CustomText {
                        text: modelData.title
                        color: modelData.current ? Theme.accent : Theme.secondaryText
                        weight: modelData.current ? Font.Bold : Font.Normal
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.entryTapped(index) }
            }
        }
    }

    Item {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width
        height: footer.implicitHeight
        Column {
            id: footer
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: helpRow.implicitWidth + 28
                height: 34
                radius: 17
                border.color: Theme.divider
                Row {
                    id: helpRow
                    anchors.centerIn: parent
                    spacing: 6
                    Icon { name: "help"; size: 16; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
                    CustomText { text: Tr.t("tutor_help"); color: Theme.accent; size: 13; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            CustomText { anchors.horizontalCenter: parent.horizontalCenter; text: root.versionLine; color: Theme.muted; size: 11 }
        }
        MouseArea { anchors.fill: parent; onClicked: root.helpRequested() }
    }
}
