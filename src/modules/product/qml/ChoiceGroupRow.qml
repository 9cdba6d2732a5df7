import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import NeltoPos.Ui

// One type or group of the variant and add-on choices: a box choosing all its options, the name
// with its "new" badge, the chosen dot and the edit icon, and, expanded, its options as tiles.
// group: {name, isNewData, allChosen, anyChosen, options: [{id, label, chosen}]}.
Rectangle {
    id: root
    property var group: ({})
    property bool expanded: true
    signal chooseAll()
    signal choose(string optionId)
    signal edit()

    readonly property var options: group.options || []
    implicitHeight: header.height + (expanded ? tiles.implicitHeight + 24 : 0)
    color: "white"
    clip: true

    RowLayout {
        id: header
        width: parent.width
        height: 64
        spacing: 8
        CheckBox {
            objectName: "chooseAllBox"
            Layout.leftMargin: 8
            focusPolicy: Qt.NoFocus
            checked: root.group.allChosen === true
            // The controller decides: a tap chooses all, or takes all away when all were chosen.
            onToggled: { checked = Qt.binding(() => root.group.allChosen === true); root.chooseAll() }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            RowLayout {
                anchors.fill: parent
                spacing: 10
                CustomText {
                    objectName: "groupName"
                    Layout.fillWidth: true
                    text: root.group.name || ""
                    size: 20
                    weight: Font.Bold
                    color: Theme.darkText
                    maxLines: 1
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "newBadge"
                    visible: root.group.isNewData === true
                    color: "#FDEDF0"
                    radius: height / 2
                    implicitWidth: badgeText.implicitWidth + 20
                    implicitHeight: badgeText.implicitHeight + 8
                    CustomText { id: badgeText; anchors.centerIn: parent; text: Tr.t("new"); color: "#EB3B5A"; size: 12 }
                }
                Rectangle {
                    objectName: "chosenDot"
                    visible: root.group.anyChosen === true
                    width: 10; height: 10; radius: 5
                    color: "#2D98DA"
                }
                Item {
                    objectName: "editIcon"
                    implicitWidth: 40; implicitHeight: 40
                    Icon { anchors.centerIn: parent; name: "edit"; color: "#20BF6B"; size: 20 }
                    MouseArea { anchors.fill: parent; onClicked: root.edit() }
                }
                Icon {
                    Layout.rightMargin: 12
                    name: "arrow_down"; color: Theme.subtle; size: 20
                    rotation: root.expanded ? 180 : 0
                }
            }
            MouseArea {
                anchors.fill: parent
                anchors.rightMargin: 100
                onClicked: root.expanded = !root.expanded
            }
        }
    }
    Flow {
        id: tiles
        visible: root.expanded
        anchors.top: header.bottom
        x: 20
        width: parent.width - 40
        spacing: 12
        Repeater {
            // By count, so a change of the choice redraws the tiles instead of building them anew.
            model: root.options.length
            delegate: Rectangle {
                required property int index
                readonly property var modelData: root.options[index] || ({})
                readonly property bool chosen: modelData.chosen === true
                objectName: "option " + (modelData.label || "")
                implicitWidth: label.implicitWidth + 32
                implicitHeight: label.implicitHeight + 20
                // Lines of tiles sit 20 apart.
                height: implicitHeight + 8
                color: "transparent"
                Rectangle {
                    anchors.fill: parent
                    anchors.bottomMargin: 8
                    radius: 6
                    color: parent.chosen ? "#EBF5FB" : "#F5F7F8"
                }
                CustomText {
                    id: label
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    text: parent.modelData.label || ""
                    size: 16
                    color: parent.chosen ? "#2D98DA" : "#A5AEBD"
                }
                MouseArea { anchors.fill: parent; onClicked: root.choose(parent.modelData.id) }
            }
        }
    }
}
